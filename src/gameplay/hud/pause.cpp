// Holding a run: its frame loop, clock, camera and collisions. All other animations go on.

#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/hud/hud_internal.h"
#include "platform/physics/physics.h"

namespace gameSupport {

void pauseGame() {
  game::removeListeners();
  pauseTimer();
  game::setGameInactive();
  game::pauseAllTransitions();
  physics::pause();
}

void resumeGame() {
  game::startGameListeners();
  resumeTimer();
  game::resumeAllTransitions();
  physics::start();
  game::setGameActive();
}

}  // namespace gameSupport
