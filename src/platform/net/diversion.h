// Stands between the game and the network, so that a test or a fuzzer can answer in its place.
#pragma once

#include "platform/net/http.h"

namespace net {

// Sees every request first. Answering true takes the request over: nothing is sent, and calling the
// listener, in a later step, is up to the diversion.
using Diversion = std::function<bool(const Request&, const ResponseListener&)>;

// Lasts until it is replaced or the engine ends. Null diverts nothing.
void divert(Diversion diversion);

}  // namespace net
