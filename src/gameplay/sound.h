// Every sound and every change of music, with respect for the player's options.
#pragma once

#include "core/global_settings.h"

namespace gameSupport {

// On the first free channel.
void playSound(audio::Sound sound);
void playJumpSound();
// Silent on a planet that carries an object.
void playPlanetLandSound(audio::Sound sound);

// Each on a channel of its own, in place of what plays there.
void playEffectSound(audio::Sound sound);
void playCleanupSound(audio::Sound sound);
void playChainSound(audio::Sound sound);
void playCometSound(audio::Sound sound);
void stopCometSound();
void playCounterSound();
void stopCounterSound();

// Of every channel but the music's.
void setVolume(double volume);

// Fades the music out and then starts the tune of whatever screen is up by then.
void setAndPlayMusic();

}  // namespace gameSupport
