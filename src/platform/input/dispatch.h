// The host's side of `events.h`: hands events to whoever listens.
#pragma once

#include "platform/input/events.h"

namespace events {

// A touch goes top down through the nodes under it, bubbling from child to group, until a listener
// takes it, and only then to the screen-wide listeners. Also recognises and dispatches taps.
void dispatchTouch(TouchEvent::Phase phase, int id, Point position);
bool dispatchKey(const KeyEvent& event);
void dispatchFrame();
void dispatchSystem(SystemEvent event);
void dispatchPushRegistration(const std::string& token);

// Screen-wide listeners and those on nodes together.
int listenerCount();

}  // namespace events
