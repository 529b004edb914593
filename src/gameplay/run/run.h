// What the files of a run share among themselves.
#pragma once

#include "world/generator.h"

namespace game {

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
