// Lays the world out one step ahead of the player.
#pragma once

namespace generator {

// Late in an endless run, a lone target larger than the mean at full distance may grow in place up
// to this radius, beyond half of that distance.
inline constexpr double LARGE_PLANET_RADIUS = 70;
inline constexpr double LARGE_PLANET_PROGRESS = 0.5;

// Whether the new planet may carry a part of the magnet or the saving star.
enum class Parts { Forbidden, Allowed };

// Each adds a target planet, and sometimes a middle planet, a sun or a black hole on the way to it.
void generatePlanetStory(Parts parts);
void generatePlanetInfinity(Parts parts);

// Rolls, at a jump, whether a comet comes.
void generateComet();

}  // namespace generator
