/*
 * Plays effects and switches the music. Short sounds take a free channel, while some effects have
 * a fixed one, and all of them pass the check of the sound option on their way. A change of music
 * runs in timed steps: the old tune fades, is stopped, and only then is the next one chosen, by
 * the screen and musicID of that moment. The pending step is kept in one timer handle, so a newer
 * request replaces an older one.
 */
#include "gameplay/sound.h"

#include <array>

#include "core/config.h"
#include "gameplay/game.h"
#include "platform/host/random.h"
#include "platform/motion/timer.h"
#include "state/game_values.h"
#include "world/player.h"

namespace gameSupport {
namespace {

constexpr int CLEANUP_CHANNEL = soundChannel_4;
constexpr int EFFECT_CHANNEL = soundChannel_5;
constexpr int CHAIN_CHANNEL = soundChannel_7;
// The comet's flight and the score's counting, which are never heard together.
constexpr int LONG_SOUND_CHANNEL = soundChannel_8;
// The search for a free channel starts here, which keeps short sounds off the fixed channels 4, 5,
// 7 and 8.
constexpr int FIRST_FREE_CHANNEL = 12;

constexpr double LONG_SOUND_FADE = 100;
constexpr double MUSIC_FADE_OUT = 750;
constexpr double MUSIC_STEP_GAP = 150;
constexpr double MUSIC_FADE_IN = 500;

struct State {
  TimerHandle musicSwitch;
};
constinit ModuleState<State> self;

bool isSoundOn() { return optionValues.sound_on == 1; }

std::optional<int> getSoundChannel() { return audio::findFreeChannel(FIRST_FREE_CHANNEL); }

void playOn(int channel, audio::Sound sound, int loops = 0) {
  if (isSoundOn()) audio::play(sound, {.channel = channel, .loops = loops});
}

void playLongSound(audio::Sound sound, int loops) {
  // The last sound on this channel may have ended in a fade, so the volume is set anew before
  // playing.
  if (isSoundOn()) audio::setVolume(LONG_SOUND_CHANNEL, defaultValues.sound_max_volume);
  playOn(LONG_SOUND_CHANNEL, sound, loops);
}

void stopLongSound() {
  if (isSoundOn() && audio::isChannelActive(LONG_SOUND_CHANNEL)) {
    audio::fadeOut(LONG_SOUND_CHANNEL, LONG_SOUND_FADE);
  }
}

// Starts the tune of the screen that is up by now.
void setAndPlayMusic_step3() {
  audio::Sound tune = sounds.menuMusic;
  // The hurry-up tune counts only during a run. After a death the menu's tune plays, even if
  // musicID still says HurryUp.
  if (game::isRunUnderWay()) {
    if (gameValues.musicID == MusicId::HurryUp) {
      tune = sounds.hurryUpMusic;
    } else {
      tune = isStoryMode() ? sounds.ingameMusic_1 : sounds.ingameMusic_2;
      hurryUpMusicPlaying = false;
    }
  }
  audio::setVolume(musicChannel, defaultValues.music_max_volume);
  audio::play(tune,
              {.channel = musicChannel, .loops = audio::LOOP_FOREVER, .fadeIn = MUSIC_FADE_IN});
}

// The other tunes go on from where they stopped; the last twenty seconds always start afresh.
void setAndPlayMusic_step2() {
  audio::stop(musicChannel);
  audio::rewind(sounds.hurryUpMusic);
  self->musicSwitch = timer::performWithDelay(MUSIC_STEP_GAP, setAndPlayMusic_step3);
}

}  // namespace

void playSound(audio::Sound sound) {
  // With no channel free the sound is dropped rather than cutting off another.
  if (const auto channel = getSoundChannel()) playOn(*channel, sound);
}

void playJumpSound() {
  const std::array choices{sounds.jumpSound1, sounds.jumpSound2, sounds.jumpSound5,
                           sounds.jumpSound7, sounds.jumpSound8, sounds.jumpSound10};
  playSound(rng::pick(choices));
}

void playPlanetLandSound(audio::Sound sound) {
  // A planet that carries an object makes no landing sound here.
  if (!player->currentPlanet().object) playSound(sound);
}

void playEffectSound(audio::Sound sound) { playOn(EFFECT_CHANNEL, sound); }
void playCleanupSound(audio::Sound sound) { playOn(CLEANUP_CHANNEL, sound); }
void playChainSound(audio::Sound sound) { playOn(CHAIN_CHANNEL, sound); }

void playCometSound(audio::Sound sound) { playLongSound(sound, 0); }
// The comet and the counter share a channel, so either stop function fades whatever is playing on
// it.
void stopCometSound() { stopLongSound(); }
// Loops until it is stopped, whereas the comet's sound plays once.
void playCounterSound() { playLongSound(sounds.score_counting, audio::LOOP_FOREVER); }
void stopCounterSound() { stopLongSound(); }

void setVolume(double volume) {
  // Begins one above the music's channel, so the music keeps its own volume.
  for (int channel = musicChannel + 1; channel <= audio::CHANNEL_COUNT; ++channel) {
    audio::setVolume(channel, volume);
  }
}

// Replaces a switch that is under way, which could otherwise start a tune after music went off.
void setAndPlayMusic() {
  if (isOtherAudioPlaying) return;
  timer::cancel(self->musicSwitch);
  // With music switched off this fade is all that happens, and no new tune is scheduled.
  if (audio::isChannelActive(musicChannel)) audio::fadeOut(musicChannel, MUSIC_FADE_OUT);
  if (optionValues.music_on == 1) {
    // The first wait is 750 + 150 = 900 and the second step adds 150, so the new tune starts 1050
    // after the request and then fades in over 500.
    self->musicSwitch =
        timer::performWithDelay(MUSIC_FADE_OUT + MUSIC_STEP_GAP, setAndPlayMusic_step2);
  }
}

}  // namespace gameSupport
