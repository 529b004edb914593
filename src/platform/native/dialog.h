// Modal dialogs above the stage. They stack: only the newest is shown, and it takes all input.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/node.h"

namespace native {

using DialogListener = std::function<void(std::optional<int> button)>;

// The width that a card leaves for its contents.
inline constexpr double CARD_CONTENT_WIDTH = 240;

// Opens a dialog that is only a backdrop of that colour so far, for the caller to fill.
Ref<Group> openDialog(Color backdrop, DialogListener onClose);

// A button that closes the topmost dialog with its number as the answer.
Ref<Group> newDialogButton(int number, const std::string& label, double width, double height);

// A dialog on a card in the middle of the screen. All but the buttons may be empty.
struct Card {
  std::string title;
  Ref<Node> picture;
  std::string message;
  std::vector<std::string> buttons;
};
Ref<Group> showCard(const Card& card, DialogListener onClose);

// Takes the dialog away without an answer, if it is still open.
void dismissDialog(const Ref<Group>& view);

}  // namespace native
