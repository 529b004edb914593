// The one tap of the game, and what the character runs into.

#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/input/input.h"
#include "gameplay/run/run.h"
#include "screens/tutorials.h"
#include "world/comet.h"
#include "world/player.h"

namespace game {
namespace {

// The strip of the clock and the score takes no jumps.
constexpr double HUD_HEIGHT = 40;
constexpr double HINTED_HOPS = 3;

// A touch that has a target belongs to a control, and one at exactly HUD_HEIGHT is still refused.
bool isJumpTap(const TouchEvent& event) {
  return isPlaying() && isGameActive() && player->isStanding() &&
         event.phase == TouchEvent::Phase::Began && !event.target && event.y > HUD_HEIGHT;
}

}  // namespace

// The first jump starts the clock here, since resumeTimer() holds it back until then. The answer
// is false whether or not the tap led to a jump.
bool touch(const TouchEvent& event) {
  if (!isJumpTap(event)) return false;

  gameValues.frame = true;
  playerJump();
  if (gameValues.hops == 0) {
    ++gameValues.globalGamesPlayed;
    gameSupport::startTimer();
  }
  if (gameValues.hops < HINTED_HOPS) tutorials::destroyIngameTutorial();
  return false;
}

void playerJump() {
  // The exchange sets the flag as it reads it, so further jumps generate no planet until something
  // clears it.
  if (!std::exchange(gameValues.partGenerated, true)) generatePlanet(generator::Parts::Allowed);
  planetClass::resetPlanetOfJump();
  generator::generateComet();
  playerClass::jump();
}

void onCollision(const physics::CollisionEvent& event) {
  if (!isPlaying()) return;
  if (const Ref<Bonus> bonus = refCast<Bonus>(event.object2)) {
    // A bonus in any other state is ignored, and never reaches the comet test.
    if (bonus->state == BonusState::Collectable) bonusClass::takeBonus(*bonus);
  } else if (comet::isSensor(*event.object2)) {
    comet::takeComet();
  }
}

}  // namespace game
