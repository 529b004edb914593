// Sharing a picture of a result, with a text.
#pragma once

#include <string>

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

bool isSocialPostScreenShown();
// Closes the share screen.
void showPostingSuccessfull_hide();

}  // namespace socialPost
