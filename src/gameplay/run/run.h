// What the files of a run share among themselves.
#pragma once

#include "world/generator.h"

namespace game {

// Whether the screen state is that of a run under way: in play, paused, or behind its card.
bool isRunUnderWay();

// Adds a planet with the generator of the present mode.
void generatePlanet(generator::Parts parts);

// Places the home planet and the first target of a new run.
void generateStartStagePlanets();

// The character has touched down: counts the hop and moves the world on.
void processLanding();

// The analytics of a run's start, of its end, and of a level passed for the first time.
void reportRunStart();
void reportRunEnd();
void reportLevelPassed();

}  // namespace game
