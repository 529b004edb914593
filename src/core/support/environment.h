// Short questions about the world outside the game, and about a few shared settings.
#pragma once

#include <string_view>

#include "platform/base/module_state.h"

namespace support {

// Tries a TCP connection, blocking for up to a second: only ever in answer to a player's action.
bool testNetworkConnection();
bool testNetworkConnection(std::string_view host, int port = 80);

// Asks the deployment's server, and later calls one of the two actions.
void checkNetworkConnection(Action onOnline, Action onOffline);
// What the latest check found.
bool isNetworkConnection();

void checkIfOtherAudioIsPlaying();

int getLanguageId();
void setLanguageId(int id);

bool isFacebookLogged();

// Records the running version as seen.
void showNewVersionPopup();

// Asks the player to rate the game, unless that is settled for good; then it answers true.
bool rateThis();

}  // namespace support
