// What the files of the HUD share among themselves.
#pragma once

namespace gameSupport {

inline constexpr double hudMarginX = 10;
inline constexpr double hudMarginY = 10;
// The middle of the row that holds the clock and the score.
inline constexpr double hudRowY = hudMarginY + 10;

void createMagnetSavingIcons();
void createTimer();
void pauseTimer();

void createEmptiness();
// Deepens the darkness at the bottom of the screen, from 0 to 1.
void darkenEmptiness(double depth, double time);

}  // namespace gameSupport
