// Taking a bonus: what it gives, and the extra for finishing a ring or a path.
#include "core/support/animation.h"
#include "gameplay/hud.h"
#include "gameplay/hud/bonus_text.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/rules.h"
#include "gameplay/sound.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"
#include "world/bonus.h"
#include "world/player.h"
#include "world/scene.h"

namespace bonusClass {
namespace {

constexpr double BURST_SCALE = 1.5;
constexpr double BURST_TIME = 750;
constexpr double FLASH_SCALE = 2;
constexpr double FLASH_TIME = 1000;
constexpr double FADE_GROWTH = 2;
constexpr double FADE_TIME = 250;
constexpr double TAKEN_SPEED = 1;
constexpr int BIG_CHAIN_STARS = 10;

void showBurst(const Bonus& bonus) {
  const auto burst =
      effectGroup->insert(sprites::newEffect("take_bonus_effect", 1, bonus.position()));
  burst->rotation = bonus.rotation;
  burst->fillColor = bonus.burstColor;
  support::animateThenRemove(burst, {.scale = BURST_SCALE, .time = BURST_TIME});
}

void flashPlayer(std::string_view sequence) {
  const Ref<Sprite>& flash = player->takeEffect;
  flash->setSequence(sequence);
  flash->isVisible = true;
  flash->alpha = 1;
  flash->play();
  support::animate(flash, {.scale = FLASH_SCALE, .time = FLASH_TIME});
}

void applyKind(const Bonus& bonus) {
  switch (bonus.bonusKind) {
    case BonusKind::Star: playStarbitSound(); break;
    case BonusKind::Diamond:
      playStarbitSound();
      gameSupport::addDiamondsScore(1);
      break;
    case BonusKind::Plasma: gameSupport::playSound(sounds.bonusSound_plasma); break;
    case BonusKind::Saving:
      flashPlayer("take_saving_effect");
      gameSupport::takeSavingStar(bonus);
      break;
    case BonusKind::Magnet:
      flashPlayer("take_magnet_effect");
      gameSupport::takeMagnet(bonus);
      break;
  }
  if (bonus.isPart()) refreshParts(bonus.bonusKind);
}

// Counts one off a ring or a path. True when that was the last.
bool takeOneOf(std::optional<int>& remaining) {
  if (!remaining || --*remaining > 0) return false;
  remaining.reset();
  return true;
}

void finishRing(const Bonus& last) {
  const double units = gameParams.cleanupBonus + gameValues.cleanup * gameParams.incCleanupBonus;
  ++gameValues.cleanup;
  ++gameValues.cleanupDone;
  gameSupport::takeBonusScore(units, gameSupport::Streak::Cleanup, last);
}

void awardBigChain() {
  gameSupport::playSound(sounds.jumpSound4);
  const double points = gameSupport::addScore(gameParams.bigJumpBonus);
  bonusText::show({.name = bonusText::NAME_BIG_CHAIN, .score = points});
}

void finishPath(const Planet& planet, const Bonus& last) {
  if (planet.pathBonusesCount >= BIG_CHAIN_STARS) awardBigChain();
  const double units = gameParams.chainBonus + gameValues.chain * gameParams.incChainBonus;
  ++gameValues.chain;
  ++gameValues.chainDone;
  gameSupport::takeBonusScore(units, gameSupport::Streak::Chain, last);
}

void fadeOut(const Ref<Bonus>& bonus) {
  bonus->state = BonusState::Taken;
  bonus->speed = TAKEN_SPEED;
  TweenParams fade{.scale = bonus->xScale * FADE_GROWTH, .alpha = 0, .time = FADE_TIME};
  support::animateThenHide(bonus->bonusEffect, fade);
  fade.onComplete = [bonus] {
    bonus->magnetized = false;
    physics::setBodyActive(bonus, false);
  };
  support::animateThenHide(bonus, fade);
}

}  // namespace

void takeBonus(Bonus& bonus) {
  showBurst(bonus);
  applyKind(bonus);
  gameSupport::addScore(bonus.score);
  gameSupport::addTime(bonus.time);
  gameSupport::countBonusForObjectives(bonus);

  Planet& planet = *planetGroup->at(bonus.planet_id);
  if (bonus.onPlanet) {
    if (takeOneOf(planet.planetBonuses)) finishRing(bonus);
  } else if (takeOneOf(planet.pathBonuses)) {
    finishPath(planet, bonus);
  }
  G_objectiveState->update();
  fadeOut(&bonus);
}

}  // namespace bonusClass
