// The HUD, the run clock behind it, and pausing a run.
#pragma once

#include "world/bonus.h"

namespace gameSupport {

void createHUD();
void resetHUD();
// Show the story's clock, or hide it for the endless mode.
void showGameMode1HUD();
void showGameMode2HUD();

// --- Score and diamonds ---

// Redraws the score.
void createScore();
// One step each of counting what is pending up. Forced, the score is redrawn even when nothing is.
void updateScore(bool force = false);
void updateDiamondsScore();
void addDiamondsScore(double count);
void addDiamondsScoreImmediately(double count);

// --- The run clock ---

void startTimer();
void resumeTimer();
void cancelTimer();
void addTime(double seconds);

// The clock is a sun that a moon slides over.
void resetTimerVisual();
void setTimerVisual();
// A copy of the clock as it reads now, for the hint that points at it. Its first child is the sun.
Ref<Group> newClockCopy();

// The darkness that closes in as time runs out.
void showEmptiness();
void hideEmptiness();

// --- Parts of the magnet and the saving star ---

void resetMagnetSavingIcons();
void restoreMagnetSavingIcons();
// The icon of the newest part flies in from where it was taken.
void updateMagnetIcon(const Bonus& part);
void updateSavingIcon(const Bonus& part);
// Stops the flight of a finished set's big icon towards the character.
void cancelBigIconMagnetization(BonusKind set);

// --- Pausing ---

void pauseGame();
void resumeGame();

}  // namespace gameSupport
