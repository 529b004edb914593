// The tokens that let a service's login outlast the game. They are kept apart from the saves, in a
// folder that only this user of the computer can open.
#pragma once

#include <string_view>

#include "platform/net/http.h"

namespace services::storedLogin {

// Empty when there is none.
net::Fields load(std::string_view service);
// A login that cannot be kept only means that the player is asked again next time.
void keep(std::string_view service, const net::Fields& login);
void forget(std::string_view service);

}  // namespace services::storedLogin
