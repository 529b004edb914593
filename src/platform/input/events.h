// What the engine tells the game, and how the game listens.
//
// Events arrive one at a time on the one thread. Listeners may be added and removed from inside any
// callback; one added during an event first hears the next. All times are `host::now()`.
#pragma once

#include <functional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/base/module_state.h"

class Node;

struct TouchEvent {
  enum class Phase { Began, Moved, Ended, Cancelled };

  Phase phase = Phase::Began;
  int id = 0;
  double x = 0;
  double y = 0;
  double time = 0;
  // The node whose listener is called. For a screen-wide listener, the focused node or null.
  // Kept alive for the length of the call.
  Node* target = nullptr;

  Point position() const { return {x, y}; }
};

// A finger went down and up in one place. Follows that touch's end, as an event of its own.
struct TapEvent {
  double x = 0;
  double y = 0;
};

struct KeyEvent {
  enum class Phase { Down, Up };

  std::string keyName;  // "back", "volumeUp", "volumeDown", or the character typed: "q", "+".
  Phase phase = Phase::Down;
};

enum class SystemEvent { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };

// These answer true when they take the event, which then goes no further.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;
using KeyListener = std::function<bool(const KeyEvent&)>;

// Keeps a screen-wide listener registered. Destroying, cancelling or overwriting it removes the
// listener, so `frame = events::onFrame(...)` can never register it twice.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Action remove) : remove_(std::move(remove)) {}
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription other) noexcept {
    std::swap(remove_, other.remove_);
    return *this;
  }
  ~Subscription() { cancel(); }

  void cancel() { invokeIfSet(std::exchange(remove_, nullptr)); }
  explicit operator bool() const { return remove_ != nullptr; }

 private:
  Action remove_;
};

namespace events {

// Once per step of 1/60 s, after that step's timers and tweens.
Subscription onFrame(Action listener);

// Touches that no node took.
Subscription onTouch(TouchListener listener);
Subscription onKey(KeyListener listener);
Subscription onSystem(std::function<void(SystemEvent)> listener);
Subscription onPushRegistration(std::function<void(const std::string& token)> listener);

// While a node holds the focus it alone receives the touches of every finger; when it has no
// listener they go to the screen-wide ones. Null releases the focus, as does removing the node.
void setFocus(Node* node);
Node* focus();

}  // namespace events
