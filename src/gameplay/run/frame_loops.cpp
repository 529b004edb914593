// The two frame loops: one behind the menus, one for play.
//
// Play alternates two half-frames. The character moves in both, but gravity and the tests against
// the planets take only the physics half-frame, and leave the other to the HUD.

#include "core/support/geometry.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/input/input.h"
#include "gameplay/rules.h"
#include "gameplay/run/run.h"
#include "gameplay/view/sky.h"
#include "screens/menu.h"
#include "state/game_params.h"
#include "state/records.h"
#include "world/emitter.h"
#include "world/sim.h"

namespace game {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr double HALF_FRAME_PAIR_SECONDS = 1.0 / 30;
// How far beyond the screen's edge the character is lost.
constexpr double OFF_SCREEN_MARGIN = 22;

struct State {
  Subscription frame;
  Subscription touch;
  FrameHook cometFunction = noFunction;
  FrameHook magnetizeBigSavingIconFunction = noFunction;
  FrameHook magnetizeBigMagnetIconFunction = noFunction;
};
constinit ModuleState<State> self;

bool isHomePlanetOnScreen() {
  return isInMenu(MenuStatus::MainMenu) || isInMenu(MenuStatus::OptionsMenu) ||
         isInMenu(MenuStatus::DeadMenu);
}

void draw_menu() {
  if (simClass::isSimActive()) simClass::runSimulation();
  sky::driftNebula();
  emitter::emitMenuBackground();
  sky::keepTwinklesUpright(sky::Layer::Near);
  sky::keepTwinklesUpright(sky::Layer::Far);
  if (player->isVisible) playerClass::updateSpineAnimation(*player, FRAME_SECONDS);
  if (isHomePlanetOnScreen()) {
    planetGroup->forEach([](Planet& planet) { planet.update(); });
    menu::updateHomePlanet();
  }
}

void updateWorld() {
  planetGroup->forEach([](Planet& planet) {
    if (planet.state < PlanetState::NextToShow) planet.update();
  });
  bonusGroup->forEach(bonusClass::update);
  if (simClass::isSimActive()) simClass::runSimulation();
}

bool isOffScreen(Point point) {
  return point.x < -OFF_SCREEN_MARGIN || point.x > CONTENT_WIDTH + OFF_SCREEN_MARGIN ||
         point.y < -OFF_SCREEN_MARGIN || point.y > CONTENT_HEIGHT + OFF_SCREEN_MARGIN;
}

void coast() {
  playerClass::smallUpdatePlayer();
  if (!isOffScreen(player->localToContent())) return;
  if (gameValues.saving == SAVING_ARMED) {
    gameSupport::activateSavingStar();
  } else if (isGameActive()) {
    endGame(DeathCause::FlyAway);
  }
}

// True when the character touched down.
bool fly() {
  if (player->collisionStart == Motion::Steered) {
    simClass::applySavingOnObject(*player);
    return playerClass::updatePlayer();
  }
  if (gameValues.frame) {
    simClass::applyGravityOnObject(*player);
    return playerClass::updatePlayer();
  }
  coast();
  return false;
}

// True when the character touched down, which has already stepped its animation.
bool moveCharacter() {
  bool hasTouchedDown = false;
  if (player->isStanding()) {
    playerClass::updatePlayerOnPlanet();
  } else if (player->isFlying()) {
    hasTouchedDown = fly();
    ++gameValues.longJump;
    if (isStoryMode()) gameSupport::updateObjectiveFlyingTimer();
  }
  if (player->collisionStart == Motion::TouchedDown) processLanding();
  return hasTouchedDown;
}

void magnetizeBonusesInReach() {
  bonusGroup->forEach([](Bonus& bonus) {
    if (bonus.state == BonusState::Collectable &&
        support::distanceSquared(bonus.position(), player->position()) <
            gameParams.magnetDistance) {
      bonus.magnetized = true;
    }
  });
}

void physicsHalfFrame(bool isAnimationStepped) {
  gameValues.approximateTimer += HALF_FRAME_PAIR_SECONDS;
  if (gameValues.timer < LOW_TIME) emitter::emitEmptiness(1 - gameValues.timer / LOW_TIME);
  sky::keepTwinklesUpright(sky::Layer::Near);
  if (!isAnimationStepped) playerClass::updateSpineAnimation(*player);
}

void hudHalfFrame() {
  gameSupport::updateScore();
  gameSupport::updateDiamondsScore();
  glowGroup->forEach([](PlanetGlow& glow) { glow.rotation += glow.rot_speed; });
  sky::keepTwinklesUpright(sky::Layer::Far);
  if (menu::isJumperVisible()) playerClass::updateSpineAnimation(menu::jumperFigure());
}

void draw_game() {
  sky::driftNebula();
  updateWorld();
  const bool hasTouchedDown = moveCharacter();
  if (isMagnetActive()) magnetizeBonusesInReach();

  // A death in this frame may have settled the run already; what is pending now are the stars'
  // diamonds, and those are the results screen's to count.
  if (isInMenu(MenuStatus::DeadMenu)) return;

  if (gameValues.frame) {
    physicsHalfFrame(hasTouchedDown);
  } else {
    hudHalfFrame();
  }
  self->cometFunction();
  self->magnetizeBigSavingIconFunction();
  self->magnetizeBigMagnetIconFunction();
  gameValues.frame = !gameValues.frame;
}

}  // namespace

void startGameListeners() {
  self->frame = events::onFrame(draw_game);
  self->touch = events::onTouch(touch);
}

void startMenuLoop() {
  removeListeners();
  self->frame = events::onFrame(draw_menu);
}

void removeListeners() {
  self->frame.cancel();
  self->touch.cancel();
}

void noFunction() {}
void setCometFunction(FrameHook hook) { self->cometFunction = hook; }
void setMagnetizeBigSavingIconFunction(FrameHook hook) {
  self->magnetizeBigSavingIconFunction = hook;
}
void setMagnetizeBigMagnetIconFunction(FrameHook hook) {
  self->magnetizeBigMagnetIconFunction = hook;
}

}  // namespace game
