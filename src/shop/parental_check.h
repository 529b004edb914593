// The parental gate: a multiplication that stands before whatever leads out of the game.
#pragma once

#include "platform/base/module_state.h"

namespace parentalCheck {

// `onSuccess` runs after a right answer, and `onClose` whenever the gate has closed.
void showParentalCheckPage(Action onSuccess, Action onClose = nullptr);
void hideDialog();

// Shows the gate in the one edition that has it, the paid one on iOS; elsewhere just acts.
void guard(Action action, Action onClose = nullptr);

}  // namespace parentalCheck
