// What the web services have in common: how an answer arrives, and how soon.
#pragma once

#include <functional>

#include "platform/host/host.h"
#include "platform/motion/timer.h"
#include "platform/storage/json.h"

namespace services {

// Valid only during the call of the listener. Nothing in `response` can be trusted.
struct Answer {
  bool error = false;
  const Json& response;
};

using AnswerListener = std::function<void(const Answer&)>;

// A progress alert ignores a close while it rises, so the answer that closes one must not be
// quicker than this.
inline constexpr double SHORTEST_WAIT = 300;

// Wraps a listener so that it is called no sooner than `SHORTEST_WAIT` from now.
template <class Result>
std::function<void(Result)> unhurried(std::function<void(Result)> listener) {
  return [listener, due = host::now() + SHORTEST_WAIT](Result result) {
    if (host::now() >= due) return listener(result);
    timer::performWithDelay(due - host::now(), [listener, result] { listener(result); });
  };
}

}  // namespace services
