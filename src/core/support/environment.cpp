/*
 * Answers questions about the network, other audio, language and login, mostly by reading or
 * writing shared settings. The network has two routes: a blocking connection attempt that returns
 * its result, and a request whose answer is stored in the module state and passed on to one of two
 * actions.
 */
#include "core/support/environment.h"

#include "core/config.h"
#include "core/log.h"
#include "online/facebook_connect.h"
#include "platform/audio/audio.h"
#include "platform/net/http.h"
#include "state/game_values.h"

namespace support {
namespace {

constexpr double CONNECT_TIMEOUT_SECONDS = 1;
constexpr double NETWORK_CHECK_TIMEOUT_SECONDS = 3;

struct State {
  bool isReachable = false;
  Action onOnline;
  Action onOffline;
};

constinit ModuleState<State> self;

// Any answer at all proves a connection, whatever its status.
void onNetworkCheckAnswer(const net::Response& response) {
  // The result is stored before the action runs, so an action that calls isNetworkConnection sees
  // the new answer.
  self->isReachable = !response.isError;
  G_log->add(self->isReachable ? "NET check OK" : "NET check finished with NO CONNECTION");
  invokeIfSet(self->isReachable ? self->onOnline : self->onOffline);
}

}  // namespace

bool testNetworkConnection() { return testNetworkConnection(deployment().networkTestHost); }

bool testNetworkConnection(std::string_view host, int port) {
  return net::canConnect(host, port, CONNECT_TIMEOUT_SECONDS);
}

void checkNetworkConnection(Action onOnline, Action onOffline) {
  // One pair of actions is held at a time: a new check replaces the pair of the one before.
  self->onOnline = std::move(onOnline);
  self->onOffline = std::move(onOffline);
  net::request({.url = net::urlFor(deployment().networkCheckHost, "/"),
                .timeoutSeconds = NETWORK_CHECK_TIMEOUT_SECONDS},
               onNetworkCheckAnswer);
}

bool isNetworkConnection() { return self->isReachable; }

void checkIfOtherAudioIsPlaying() {
  // When the platform gives no answer, the flag keeps its earlier value.
  isOtherAudioPlaying = audio::isOtherAudioPlaying().value_or(isOtherAudioPlaying);
}

int getLanguageId() { return optionValues.languageId; }

void setLanguageId(int id) { optionValues.languageId = id; }

bool isFacebookLogged() { return G_facebookConnect->isLogged(); }

void showNewVersionPopup() {
  if (isSimulator && appVersion.empty()) appVersion = "1";
  gameValues.popupVersionShown = appVersion;
}

}  // namespace support
