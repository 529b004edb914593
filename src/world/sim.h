// Gravity, and the search that tries jumps in the background until one reaches the next planet.
// Both use the same pull, so a path that was found is the path that is flown.
#pragma once

#include "world/player.h"

namespace simClass {

// The way from one point to another, scaled so that its two components add up to 1: every pull in
// the game is weaker along the diagonals. Zero when the points coincide.
Point pullDirection(Point from, Point to);

// What a planet of that mass adds to a speed in one physics half-frame.
Point pull(Point point, Point centre, double mass);

// Adds the pull of the planets of the present jump to the character's speed.
void applyGravityOnObject(Player& object);
// Steers the character towards `gameValues.savingPlanet`.
void applySavingOnObject(Player& object);

// Asks for a path from that planet to its target, among the headings from first to last.
void setupSimulation(int planetId, double firstHeading, double lastHeading);
bool isSimActive();
// One frame's share of the search.
void runSimulation();
void endSimulation();
void planetDestroyed(int planetId);

void prepareSimulationForSave();
void restoreSimFromSave();

}  // namespace simClass
