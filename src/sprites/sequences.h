// The animations of each sheet: which frames they show, how fast, and whether they repeat.
#pragma once

#include "sprites/sprite_definitions.h"

namespace sprites {

// One still sequence for every frame, named like it.
void addFrameSequences(SpriteSheet& sheet);

// These throw `AssetError` when the sheet lacks a frame.
void addPlanetSequences(SpriteSheet& sheet);
void addBonusSequences(SpriteSheet& sheet);
void addEffectSequences(SpriteSheet& sheet);
void addCloudSequences(SpriteSheet& sheet);

}  // namespace sprites
