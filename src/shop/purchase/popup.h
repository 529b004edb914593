// The box that rises from the bottom of the screen to ask about an item. It takes one answer, and
// changes nothing itself.
#pragma once

#include <functional>

#include "shop/iap_list.h"

namespace in_app_purchase_popup {

// The last can only be answered with No.
enum class Question { Buy, BuyAndActivate, Activate, SkipObjective, NotEnoughDiamonds };

// `onAnswer` runs once the box has gone, and may open another. A popup that is still on screen is
// replaced and never answers.
void showAlert(const Product& row, Question question, std::function<void(bool isYes)> onAnswer);

}  // namespace in_app_purchase_popup
