// The kinds of things in the world, with the names they have in saves and level data.
#pragma once

#include "state/enum_text.h"

enum class Behaviour { Home, Normal, Unbalanced, ForceOut, Sunrise, Invisible, Sun, BlackHole };

constexpr auto storedTexts(Behaviour) {
  return textList("home", "normal", "unbalanced", "force_out", "sunrise", "invisible", "sun",
                  "black_hole");
}

enum class PlanetSkin {
  Snow,
  Rock,
  Grass,
  Sand,
  Water,
  Metal,
  Time,
  Invisible,
  ForceOut,
  Sunrise,
  Sun,
  BlackHole
};

constexpr auto storedTexts(PlanetSkin) {
  return textList("normal_snow", "normal_rock", "normal_grass", "normal_sand", "normal_water",
                  "normal_metal", "time", "invisible", "force_out", "sunrise", "sun", "black_hole");
}

// What can stand on a planet. A flag pole becomes a waving flag, and an unlit sunflower lamp a lit
// one, when the character lands beside it.
enum class PlanetObject {
  Sunflower,
  Well,
  Telescope,
  Dog,
  Kennel,
  Sheep,
  House,
  Lamp,
  FlagPole,
  FlagWave,
  SunflowerOff,
  SunflowerOn,
  ForceoutTimer,
  TimeLed,
  SunriseAdd,
  Glow
};

constexpr auto storedTexts(PlanetObject) {
  return textList("sunflower", "well", "telescope", "dog", "kennel", "sheep", "house", "lamp",
                  "flag_pole", "flag_wave", "sunflower_off", "sunflower_on", "forceout_timer",
                  "time_led", "sunrise_add", "glow");
}

enum class BonusKind { Star, Diamond, Plasma, Saving, Magnet };

constexpr auto storedTexts(BonusKind) {
  return textList("star", "diamond", "plasma", "saving", "magnet");
}

// What the character is doing.
enum class Motion {
  Swallowed = -1,  // By a black hole, until the world has stepped back.
  FreeFlight = 0,
  Steered = 1,  // Towards `gameValues.savingPlanet`.
  TouchedDown = 2,
  Standing = 3,
  StandingAfterContinue = 4,
};

// Falls by one at every step forward, and rises by one when a black hole turns the world back.
enum class PlanetState { Passed = 0, Current = 1, Target = 2, NextToShow = 3, Generated = 4 };

constexpr PlanetState shifted(PlanetState state, int steps) {
  return static_cast<PlanetState>(static_cast<int>(state) + steps);
}

enum class BonusState { Lost = -1, Taken = 0, Collectable = 1, Appearing = 2, Hidden = 3 };
