// The large round button that starts play, on the main menu and over a run that waits.
#pragma once

#include "core/ui/button.h"
#include "state/records.h"

inline constexpr double PLAY_BUTTON_SCALE = 1.5;
inline constexpr double PLAY_ICON_SCALE = 0.95;

// Centred across the screen; the caller chooses its height.
inline Ref<Button> newPlayButton(std::string name, Action action) {
  return newButton({.name = std::move(name),
                    .x = CONTENT_WIDTH / 2,
                    .scale = PLAY_BUTTON_SCALE,
                    .icon = "icon_resume",
                    .iconScale = PLAY_ICON_SCALE,
                    .menuCheck = true,
                    .eventOnRelease = std::move(action)});
}
