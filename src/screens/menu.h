// The main menu with its home planet, and three things that every screen uses: the menu input
// lock, the dark band at the bottom of the screen, and the way into a run.
#pragma once

#include "world/player.h"

namespace menu {

// The size of a corner button.
inline constexpr double mnu_button_width = 46;
inline constexpr double mnu_button_height = 46;

// --- The input lock ---
// An action closes it when it starts and opens it when its animation ends. The last call wins.

bool isMenuActive();
void menu_set_active();
void menu_set_inactive();

// How often the lock has been closed. Whatever began at a lower count has been overtaken.
int lockClosings();
// For the end of an animation that another action may overtake: opens the lock, unless it has been
// closed again since this call. It is then that action's to open.
Action lateOpening();

// --- The main menu ---

void create();
void showMainMenu();
void hidePlayButton(double delay = 0);
void hideStuffToShowStore();
void showStuffBackFromStore();
// Clears the menu away and asks the player to restart the game.
void hideMenuWhenLanguageSet();
// Debug versions only: starts over with a profile at that level.
void lf_resetProfile(int level);

// The y of the logo.
double gameLogo_position();
// How far above the bottom of the screen a run's first planet lies.
double planetDistance();

// Starts a new run from a menu, or goes on with the present one after a reborn.
void event_play(bool continueRun = false);
void startMenuListeners();

// --- The home planet ---

void setupHomePlanet();
// Fades in the scene that holds the planet.
void showMenuGroup(double delay);
void showHomePlanet(double delay = 0);
void hideHomePlanet();
void addObjectToHomePlanet(PlanetObject object);
void landJumper();

// The character who lives there.
const Figure& jumperFigure();
bool isJumperVisible();
// One frame of the character's animation and idles, and of the planet's sway.
void updateHomePlanet();

// --- The bottom band ---

void showBottomMenuBackground(double time = 300, double delay = 0);
void hideBottomMenuBackground(double time = 300, double delay = 0);
void bottomMenuToFront();
const Ref<Group>& bottomMenuBackgroundGroup();

}  // namespace menu
