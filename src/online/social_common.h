// What the social network and the microblogging service do alike.
#pragma once

#include <string>

#include "platform/services/browser_login.h"

namespace social {

// The pause between a press and the online step that it sets off.
inline constexpr double STEP_DELAY = 250;

// Tests the connection to the host, and tells the player when there is none.
bool requireConnection(const std::string& host);

// Opens the maker's page, in the service's application if it can and else on the web. The reward
// is for the visit: nobody can tell what the player did there.
void visitForReward(const std::string& appLink, const std::string& webPage, Action reward);

// Puts the keyboard away and shows a progress alert, whose button only closes it.
void showPostingAlert(std::string_view textKey);

services::BrowserLogin::Texts browserLoginTexts();

// The one line of log that says why the service's page was never opened: nothing could listen at
// the address that it sends the player back to.
void reportUnheard(std::string_view attempt, const std::string& address);

}  // namespace social
