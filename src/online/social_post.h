// Sharing a picture of a result, with a text.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/module_state.h"

namespace socialPost {

enum class Network { Facebook, Twitter };

struct PostParams {
  std::string icon;  // Of the send button.
  Network social = Network::Facebook;
  Action callEvent;  // Does the posting.
};

// Keep, and drop, the picture of the results screen.
void captureScreen();
void destroyResultSshot();

void post(PostParams params);

// --- For the actions that do the posting ---

std::string getSocialText();
std::string resultPicturePath();
// Hands the picture and the text to the system. The reward follows unless the player backs out.
void showShareSheet(std::string_view titleKey, Action reward);
// Celebrates on the share screen and closes it; then, or at once if it is gone, runs the action.
void showPostingSuccessfull(const std::string& icon, Action onDone);

// --- The game's own share screen, on Android ---

bool isSocialPostScreenShown();
// Closes the share screen.
void showPostingSuccessfull_hide();

}  // namespace socialPost
