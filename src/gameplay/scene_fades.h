// Tinting and fading the game scene.
#pragma once

#include <vector>

#include "platform/display/shapes.h"
#include "state/game_values.h"
#include "state/kinds.h"

namespace gameSupport {

// Takes the colours of the level's sector at once.
void nebulaColorReset(int level = gameValues.level);
// Fades to those of the highest unlocked level.
void nebulaColorCrossfade(double time = 750);

// The stars behind the world.
void showGameBackground(double time = 200, double delay = 0);
void hideGameBackround(double time = 200, double delay = 0);

// Fades the world and the HUD.
void showHideGame(double alpha, double time = 200, double delay = 0);

// Tints the shape as the first, second or third star.
void setStarColor(Shape& shape, int star);

// The objects of the sectors that the player has finished.
std::vector<PlanetObject> getUnlockedHomePlanetObjectsNames();

}  // namespace gameSupport
