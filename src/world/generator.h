// Lays the world out one step ahead of the player.
#pragma once

namespace generator {

// Whether the new planet may carry a part of the magnet or the saving star.
enum class Parts { Forbidden, Allowed };

// Each adds a target planet, and sometimes a middle planet, a sun or a black hole on the way to it.
void generatePlanetStory(Parts parts);
void generatePlanetInfinity(Parts parts);

// Rolls, at a jump, whether a comet comes.
void generateComet();

}  // namespace generator
