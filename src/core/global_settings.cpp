/*
 * Loads the shared fonts and sounds and sets up physics and volume. Two tables tie each handle in
 * sounds to a file name, and loops over them do the loading: effects in loadGlobalSettings(),
 * music in init_globalSettings(). The first function clears every handle before it loads, so it
 * has to run before the second, or the music handles would be lost.
 */
#include "core/global_settings.h"

#include <fmt/format.h>

#include "gameplay/sound.h"

constinit Global<GlyphFont> font1;
constinit Global<GlyphFont> font2;
constinit Global<GlyphFont> font_numbers;
constinit Sounds sounds;
bool hurryUpMusicPlaying;

namespace {

constexpr double LETTER_SPACING = 1;
constexpr double UNITS_PER_METRE = 20;

// The handle is a pointer to a member, so a table row can name its target before anything is
// loaded. A handle's name need not match its recording: landSound_metal uses player_land_rock,
// while landSound_time uses player_land_metal.
struct SoundFile {
  audio::Sound Sounds::*handle;
  const char* name;
};

// Several effects share a recording.
constexpr SoundFile EFFECTS[] = {
    {&Sounds::jumpSound1, "player_jump1"},
    {&Sounds::jumpSound2, "player_jump2"},
    {&Sounds::jumpSound3, "player_jump3"},
    {&Sounds::jumpSound4, "player_jump4"},
    {&Sounds::jumpSound5, "player_jump5"},
    {&Sounds::jumpSound7, "player_jump7"},
    {&Sounds::jumpSound8, "player_jump8"},
    {&Sounds::jumpSound10, "player_jump10"},
    {&Sounds::bonusSound_starbit1, "take_bonus_starbit2"},
    {&Sounds::bonusSound_starbit2, "take_bonus_starbit2"},
    {&Sounds::bonusSound_starbit3, "take_bonus_starbit2"},
    {&Sounds::bonusSound_starbit4, "take_bonus_starbit2"},
    {&Sounds::bonusSound_plasma, "take_bonus_plasma"},
    {&Sounds::takeMagnetSound, "take_magnet"},
    {&Sounds::takeSavingSound, "take_saving"},
    {&Sounds::useSavingSound, "use_saving"},
    {&Sounds::activate_magnet, "activate_magnet"},
    {&Sounds::activate_saving, "activate_saving"},
    {&Sounds::magnetExpiredSound, "magnet_expired"},
    {&Sounds::lampSound, "sunflower_on"},
    {&Sounds::buttonClickSound, "button_click"},
    {&Sounds::cometFlySound, "comet"},
    {&Sounds::takeCometSound, "comet_take"},
    {&Sounds::comet_addtime, "comet_addtime"},
    {&Sounds::objectiveCompletedSound, "objective_completed"},
    {&Sounds::window_slide, "window_slide"},
    {&Sounds::add_star, "comet_addtime"},
    {&Sounds::add_diamonds, "change_text"},
    {&Sounds::unhide_planet, "object_on_planet"},
    {&Sounds::score_counting, "score_counting"},
    {&Sounds::landSound_rock, "player_land_rock"},
    {&Sounds::landSound_sand, "player_land_sand"},
    {&Sounds::landSound_water, "player_land_water"},
    {&Sounds::landSound_grass, "player_land_grass"},
    {&Sounds::landSound_metal, "player_land_rock"},
    {&Sounds::landSound_time, "player_land_metal"},
    {&Sounds::landSound_invisible, "player_land_invisible"},
    {&Sounds::landSound_sunrise, "player_land_invisible"},
    {&Sounds::landSound_force_out, "player_land_metal"},
    {&Sounds::sound_black_hole, "black_hole"},
    {&Sounds::sound_death, "death"},
    {&Sounds::object_on_planet, "object_on_planet"},
    {&Sounds::forceout_tick, "planet_forceout_tick"},
    {&Sounds::forceout_explode, "planet_forceout_explode"},
    {&Sounds::make_chain, "make_chain"},
    {&Sounds::make_cleanup, "make_cleanup"},
    {&Sounds::seed_flag, "seed_flag"},
};

constexpr SoundFile TUNES[] = {
    {&Sounds::menuMusic, "menu"},
    {&Sounds::ingameMusic_1, "ingame1"},
    {&Sounds::ingameMusic_2, "ingame2"},
    {&Sounds::hurryUpMusic, "hurryup"},
};

}  // namespace

void loadGlobalSettings() {
  // Additive blending brightens what lies behind the glyphs, and black adds nothing. Only font2 is
  // drawn with normal blending, which can also darken the background.
  font1 = bmf::loadFont("data/font1.fnt", LETTER_SPACING, BlendMode::Add);
  font2 = bmf::loadFont("data/font2.fnt", LETTER_SPACING, BlendMode::Normal);
  font_numbers = bmf::loadFont("data/font_numbers.fnt", LETTER_SPACING, BlendMode::Add);

  // This empties the music handles along with the effects, and the loop below refills only the
  // effects.
  sounds = {};
  for (const auto& [handle, name] : EFFECTS) {
    // The file is requested once per row, so the four starbit handles ask for take_bonus_starbit2
    // four times.
    sounds.*handle = audio::loadSound(fmt::format("sounds/{}.wav", name));
  }
}

void init_globalSettings() {
  // The scale is set before physics starts. At 20 units to the metre, 100 units of content are 5
  // metres.
  physics::setScale(UNITS_PER_METRE);
  physics::start();

  // The flag is cleared along with loading fresh streams, so no earlier hurry-up tune still counts
  // as playing.
  hurryUpMusicPlaying = false;
  for (const auto& [handle, name] : TUNES) {
    sounds.*handle = audio::loadStream(fmt::format("music/{}.mp3", name));
  }
  // Music volume is set on its own channel, while the volume for sounds goes through gameSupport,
  // each from its own default.
  audio::setVolume(musicChannel, defaultValues.music_max_volume);
  gameSupport::setVolume(defaultValues.sound_max_volume);
}
