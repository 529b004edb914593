// The host's side of `native.h` and `widgets.h`: input that the system sees before the game does.
#pragma once

#include <string>
#include <string_view>

namespace native {

// The name of the key that deletes the last character of a text box.
inline constexpr const char* DELETE_KEY = "deleteBack";

bool isDialogOpen();

// True when a dialog or a text box has used the key, which the game then never hears of.
bool takeKey(const std::string& name);
// Both are false when no text box has the keyboard.
bool typeText(std::string_view text);
bool deleteCharacter();
// Moves the content of the newest scroll view down. False when there is none.
bool scrollBy(double distance);

bool isExitRequested();

}  // namespace native
