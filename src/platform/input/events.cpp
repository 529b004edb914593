/*
 * Routes touches, keys, frames and system events from the host to the game's listeners. A touch is
 * offered to the overlay first and to the stage only if the overlay does not claim it; that choice
 * is stored per finger and holds until the finger ends or is cancelled. Node listeners come before
 * the screen-wide ones, unless a focused node narrows the route. Taps are worked out from the same
 * finger records and sent after the release. All of it shares one module state.
 */
#include "platform/input/events.h"

#include <cmath>
#include <map>

#include "platform/display/display.h"
#include "platform/display/screen.h"
#include "platform/host/host.h"
#include "platform/input/dispatch.h"
#include "platform/input/hit_test.h"
#include "platform/input/listener_list.h"

namespace events {
namespace {

using Phase = TouchEvent::Phase;

// How far a finger may stray, in content units, and still make a tap.
constexpr double TAP_RADIUS = 10;

struct Finger {
  Point start;
  bool canTap = false;
  // A finger stays with the layer that it came down on, so that a dialog that opens or closes
  // under it leaves neither a press without its release nor a release without its press.
  bool isOnOverlay = false;
};

struct State {
  ListenerList<Action> frame;
  ListenerList<TouchListener> touch;
  ListenerList<KeyListener> key;
  ListenerList<std::function<void(SystemEvent)>> system;
  ListenerList<std::function<void(const std::string&)>> pushRegistration;
  std::map<int, Finger> fingers;
  Node* focus = nullptr;
};
constinit ModuleState<State> self;

// Listeners are copied before the call, since one may replace itself or remove its node.
bool offerTo(const Ref<Node>& node, TouchEvent event) {
  const TouchListener listener = node->touchListener();
  event.target = node.get();
  return listener && listener(event);
}

// Stops at the first listener that takes the event. The list holds references, so a listener may
// remove nodes that are still waiting their turn.
bool offerUnder(Group& root, const TouchEvent& event) {
  return std::ranges::any_of(nodesUnder(root, event.position()),
                             [&](const Ref<Node>& node) { return offerTo(node, event); });
}

bool isOnOverlay(const Node* node) {
  while (node && node->parent()) node = node->parent();
  return node == display::overlay().get();
}

// With the focus on the overlay the answer is true whatever the listener says, so a touch that
// begins then never reaches the stage.
bool sendToOverlay(const TouchEvent& event) {
  if (!isOnOverlay(self->focus)) return offerUnder(*display::overlay(), event);
  offerTo(self->focus, event);
  return true;
}

void sendToStage(TouchEvent event) {
  // A finger that began on the stage still reports there after the overlay has gained the focus,
  // and is then routed as if nothing had it. The `Ref` keeps the node alive through the calls
  // below.
  const Ref<Node> focused = isOnOverlay(self->focus) ? nullptr : self->focus;
  if (focused && focused->touchListener()) {
    offerTo(focused, event);
  } else if (focused || !offerUnder(*display::stage(), event)) {
    event.target = focused.get();
    self->touch.offer(event);
  }
}

// Unlike a touch, a tap that no node takes is dropped: there are no screen-wide tap listeners.
void sendTap(const std::vector<Ref<Node>>& nodes, Point position) {
  for (const Ref<Node>& node : nodes) {
    const TapListener listener = node->tapListener();
    if (listener && listener({position.x, position.y})) return;
  }
}

void beginTouch(const TouchEvent& event) {
  const bool isTaken = sendToOverlay(event);
  // Recorded before the stage hears of the touch, but after the overlay has, since its answer
  // decides the layer.
  self->fingers[event.id] = {.start = event.position(), .canTap = true, .isOnOverlay = isTaken};
  if (!isTaken) sendToStage(event);
}

void continueTouch(const TouchEvent& event) {
  // An id that never began gets a blank record here: it belongs to the stage and cannot tap.
  Finger& tracked = self->fingers[event.id];
  // Straying is final, so coming back does not restore the tap. A finger moved by 6 and 8 is
  // exactly 10 away and may still tap.
  if (std::hypot(event.x - tracked.start.x, event.y - tracked.start.y) > TAP_RADIUS) {
    tracked.canTap = false;
  }
  // Copied because the record may be erased on the next line, and listeners run after that.
  const Finger finger = tracked;
  if (event.phase != Phase::Moved) self->fingers.erase(event.id);

  // Found before the release is handled: what the release opens must not be tapped as well.
  std::vector<Ref<Node>> tapped;
  if (event.phase == Phase::Ended && finger.canTap) {
    tapped =
        nodesUnder(finger.isOnOverlay ? *display::overlay() : *display::stage(), event.position());
  }

  if (finger.isOnOverlay) {
    sendToOverlay(event);
  } else {
    sendToStage(event);
  }
  sendTap(tapped, event.position());
}

// Walks the whole tree below the node, hidden nodes included.
int listenersWithin(const Node& node) {
  int count = (node.touchListener() ? 1 : 0) + (node.tapListener() ? 1 : 0);
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Ref<Node>& child : group->children()) count += listenersWithin(*child);
  }
  return count;
}

}  // namespace

Subscription onFrame(Action listener) { return self->frame.add(std::move(listener)); }
Subscription onTouch(TouchListener listener) { return self->touch.add(std::move(listener)); }
Subscription onKey(KeyListener listener) { return self->key.add(std::move(listener)); }

Subscription onSystem(std::function<void(SystemEvent)> listener) {
  return self->system.add(std::move(listener));
}

Subscription onPushRegistration(std::function<void(const std::string& token)> listener) {
  return self->pushRegistration.add(std::move(listener));
}

// A node that has already been removed clears the focus instead of taking it.
void setFocus(Node* node) { self->focus = node && !node->isRemoved() ? node : nullptr; }
Node* focus() { return self->focus; }

void dispatchTouch(Phase phase, int id, Point position) {
  const TouchEvent event{
      .phase = phase, .id = id, .x = position.x, .y = position.y, .time = host::now()};
  if (phase == Phase::Began) {
    beginTouch(event);
  } else {
    continueTouch(event);
  }
}

bool dispatchKey(const KeyEvent& event) { return self->key.offer(event); }
void dispatchFrame() { self->frame.notify(); }
void dispatchSystem(SystemEvent event) { self->system.notify(event); }
void dispatchPushRegistration(const std::string& token) { self->pushRegistration.notify(token); }

int listenerCount() {
  return self->frame.count() + self->touch.count() + self->key.count() + self->system.count() +
         self->pushRegistration.count() + listenersWithin(*display::stage()) +
         listenersWithin(*display::overlay());
}

}  // namespace events
