// The gameplay controller: start-up, the life of a run, the frame loops, the camera and the sky.
#pragma once

#include <optional>

#include "platform/input/events.h"
#include "state/game_values.h"
#include "world/planet.h"

namespace game {

// --- The application ---

// Starting runs the second start-up stage; suspending and leaving save the game.
void onSystemEvent(SystemEvent event);
bool isStartupFinished();

// Without a level, a new profile. With one, a profile that has played up to it.
void resetProfile(std::optional<int> level = std::nullopt);
// The local date, in the form of `gameValues.gamesStartedDate`.
std::string today();
// Chooses the mode's tuning and its planet generator.
void setGameMode(GameMode mode);

// --- A run ---

void startGame();
// Goes on after a reborn.
void continueGame();
// Whether the screen state is that of a run under way: in play, paused, or behind its card.
bool isRunUnderWay();

// The three steps from a death to its result: the death itself, the reborn offer, the settling.
void endGame(DeathCause cause, const Planet* sun = nullptr);
void endGame2();
void endGame3();

void destroyAllPlanets();
void generateStartStagePlanetsFromSave();

// Leaves the planet, by a tap or by force.
void playerJump();

// Whether play takes input. Setting it also opens or closes the menu input lock.
bool isGameActive();
void setGameActive();
void setGameInactive();

// --- Frame loops: at most one of the two runs ---

// The loop of play, and the tap that jumps.
void startGameListeners();
void startMenuLoop();
void removeListeners();

// Called at the end of every frame of play, in this order.
using FrameHook = void (*)();
void noFunction();
void setCometFunction(FrameHook hook);
void setMagnetizeBigSavingIconFunction(FrameHook hook);
void setMagnetizeBigMagnetIconFunction(FrameHook hook);

// --- Camera and sky ---

// Glides to frame the next jump, or to hold the planet that far above the bottom of the screen.
void moveCamera(std::optional<double> keepAbove = std::nullopt);
void pauseAllTransitions();
void resumeAllTransitions();

// Applies the graphics detail that the player has just chosen.
void changeGfxDetails();

void saveBackgroundValues();
void restoreBackgroundValues();
void prepareSaveCameraValues();
void restoreCameraValues();

}  // namespace game
