// What the files of the main menu share among themselves.
#pragma once

#include "screens/menu.h"

namespace menu {

void createBottomMenuBackground();

inline constexpr double LOGO_FADE_TIME = 500;

void createLogo();
// The splash screen leaves its own logo in the centre, and this one takes over from there.
void showLogo(double delay, bool fromSplash = false);
void hideLogo(double time = LOGO_FADE_TIME);

// The scene that holds the home planet.
void createMenuGroup();
const Ref<Group>& menuGroup();
void parkHomePlanet();

// The character, in a group for the planet to hold.
Ref<Group> createJumper();
void resetJumper();
void jumpJumper();
bool hasJumperLanded();
// One frame of its animation and its idles. It leans by that many degrees, if it has landed.
void updateJumper(double lean);

}  // namespace menu
