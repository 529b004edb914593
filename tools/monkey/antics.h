#pragma once

#include "monkey/session.h"

namespace monkey {

// Does one random thing that a player could do, and waits a random while. Fingers may stay down.
void playAntic(Session& session);

void liftFingers(Session& session);
void drag(Session& session, Point from, Point to);

}  // namespace monkey
