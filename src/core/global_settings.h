// Defaults that many modules share: sounds and their channels, fonts and text sizes, and what
// collides with what.
#pragma once

#include <array>
#include <string_view>

#include "core/text/bmf.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"

// In the order of `optionValues.languageId`.
inline constexpr std::array<std::string_view, 4> languages{"en", "de", "ru", "sk"};

inline constexpr double cameraMoveTime = 1000;

extern Global<GlyphFont> font1;         // Light letters, added to what lies beneath.
extern Global<GlyphFont> font2;         // Dark letters, for the bright band of clouds.
extern Global<GlyphFont> font_numbers;  // Scores.

inline constexpr double fontScaleBig = 1.1;
inline constexpr double fontScaleMedium = 0.95;
inline constexpr double fontScaleNormal = 0.82;
inline constexpr double fontScaleSmall = 0.6;
inline constexpr double fontScaleBigStats = fontScaleNormal;
inline constexpr double fontScoreTableBig = 1.1;
inline constexpr double fontScoreTableNormal = 0.72;
inline constexpr double fontScaleScore = 0.75;
inline constexpr double fontScaleBigScore = 1;

struct Sounds {
  audio::Sound jumpSound1, jumpSound2, jumpSound3, jumpSound4, jumpSound5, jumpSound7, jumpSound8,
      jumpSound10;
  audio::Sound bonusSound_starbit1, bonusSound_starbit2, bonusSound_starbit3, bonusSound_starbit4,
      bonusSound_plasma;
  audio::Sound takeMagnetSound, takeSavingSound, useSavingSound, activate_magnet, activate_saving,
      magnetExpiredSound;
  audio::Sound cometFlySound, takeCometSound, comet_addtime;
  audio::Sound landSound_rock, landSound_sand, landSound_water, landSound_grass, landSound_metal,
      landSound_time, landSound_invisible, landSound_sunrise, landSound_force_out;
  audio::Sound sound_black_hole, sound_death, forceout_tick, forceout_explode;
  audio::Sound make_chain, make_cleanup, seed_flag, lampSound, objectiveCompletedSound;
  audio::Sound buttonClickSound, window_slide, add_star, add_diamonds, unhide_planet,
      score_counting, object_on_planet;
  audio::Sound menuMusic, ingameMusic_1, ingameMusic_2, hurryUpMusic;
};

extern Sounds sounds;

struct DefaultValues {
  double music_max_volume = 0.75;
  double sound_max_volume = 0.75;
};

inline constexpr DefaultValues defaultValues;

inline constexpr int musicChannel = 1;
inline constexpr int soundChannel_1 = 3;
inline constexpr int soundChannel_4 = 6;
inline constexpr int soundChannel_5 = 7;
inline constexpr int soundChannel_7 = 9;
inline constexpr int soundChannel_8 = 10;

// The hurry-up tune has been asked for in this run.
extern bool hurryUpMusicPlaying;

inline constexpr std::uint16_t TYPE_PLAYER = 2;
inline constexpr std::uint16_t TYPE_BONUS = 4;
inline constexpr std::uint16_t TYPE_COMET = 8;

inline constexpr physics::CollisionFilter collisionFilter_Player{TYPE_PLAYER,
                                                                 TYPE_BONUS | TYPE_COMET};
inline constexpr physics::CollisionFilter collisionFilter_Bonus{TYPE_BONUS, TYPE_PLAYER};
inline constexpr physics::CollisionFilter collisionFilter_Comet{TYPE_COMET, TYPE_PLAYER};

// First start-up stage: loads the fonts and the sound effects.
void loadGlobalSettings();
// Second stage: starts the physics, opens the music and sets the volumes.
void init_globalSettings();
