// What a run's events are worth, and what they set off.

#include <algorithm>

#include "core/support/animation.h"
#include "core/support/geometry.h"
#include "gameplay/hud.h"
#include "gameplay/hud/bonus_text.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/rules.h"
#include "gameplay/rules/objective_rules.h"
#include "gameplay/sound.h"
#include "online/gamecenter.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"
#include "state/records.h"
#include "world/player.h"
#include "world/scene.h"

namespace gameSupport {
namespace {

constexpr double ACHIEVEMENT_HOPS = 50;

constexpr double STREAK_TEXT_MARGIN = 30;
constexpr double STREAK_EFFECT_SCALE = 2;
constexpr double STREAK_EFFECT_ALPHA = 0.75;
// A chain's streak of light runs from behind its last star to beyond it, in frames of flight.
constexpr double CHAIN_EFFECT_BEHIND = 6;
constexpr double CHAIN_EFFECT_BEYOND = 4;
constexpr double CHAIN_EFFECT_TIME = 900;

Ref<Sprite> newStreakEffect(std::string_view sequence, Point position) {
  auto effect =
      screenEffectsGroup->insert(sprites::newEffect(sequence, STREAK_EFFECT_SCALE, position));
  effect->alpha = STREAK_EFFECT_ALPHA;
  effect->setEndListener(support::spriteAnimationHandler);
  return effect;
}

void showStreakText(bonusText::Name name, double count, double points) {
  Point position = player->localToContent();
  // Keeps the text's position at least 30 from either side when the character is near the edge.
  position.x = std::clamp(position.x, STREAK_TEXT_MARGIN, CONTENT_WIDTH - STREAK_TEXT_MARGIN);
  bonusText::show({.name = name, .count = count, .position = position, .score = points});
}

void celebrateChain(const Bonus& lastStar, double points) {
  playChainSound(sounds.make_chain);
  // The speed is per frame. At a speed of (2, -5) the light starts 12 to the left of the star and
  // 30 below it, and ends 8 to the right and 20 above.
  const Point from = lastStar.position() - player->speed() * CHAIN_EFFECT_BEHIND;
  const Point to = lastStar.position() + player->speed() * CHAIN_EFFECT_BEYOND;
  const auto effect = newStreakEffect("take_chain_bonus_effect", from);
  effect->rotation = support::angle({}, player->speed());
  support::animate(effect,
                   {.x = to.x, .y = to.y, .time = CHAIN_EFFECT_TIME, .easing = easing::outQuad});
  showStreakText(bonusText::NAME_CHAIN, gameValues.chain, points);
}

void celebrateCleanup(const Bonus& lastStar, double points) {
  playCleanupSound(sounds.make_cleanup);
  // A cleanup is celebrated at the planet whose ring was emptied; only the text appears at the
  // character.
  newStreakEffect("take_extra_bonus_effect", planetGroup->at(lastStar.planet_id)->position());
  showStreakText(bonusText::NAME_SPIN, gameValues.cleanup, points);
}

}  // namespace

double addScore(double units) {
  // With a multiplier of 2, an award of 10 units gives 20 points, and these scaled points are what
  // the caller shows.
  const double points = units * gameParams.scoreMultiplier;
  gameValues.scoreToAdd += points;
  gameValues.globalScore += points;
  if (isStoryMode() && units > 0) {
    // Raised before the rules are applied, since the rule for this kind has no step of its own and
    // only compares the counter. It grows only while its objective is active, and an award of zero
    // units or less moves no objective.
    if (gameObjectives[ObjectiveKind::TotalScore].isActive()) gameValues.totalScore += points;
    applyObjectiveRules(Moment::Award);
  }
  return points;
}

void addHop() {
  Planet& planet = player->currentPlanet();
  // Marks the planet and leaves if it was marked before, so landing on it again gives no score, no
  // hop and no objective progress.
  if (std::exchange(planet.visited, true)) return;

  // Looks at the count before this landing: the one that brings `hops` to 1 gives no points, the
  // one that brings it to 2 does.
  if (gameValues.hops > 0) addScore(gameParams.hopScoreBonus);
  ++gameValues.hops;
  ++gameValues.globalHops;
  G_objectiveState->update();
  // The count rises by one each time, so equality asks for the achievement once in a run.
  if (gameValues.hops == ACHIEVEMENT_HOPS) {
    gamecenter::unlockAchievement(gamecenter::Achievement::FiftyPlanets);
  }

  // Comes after the count, because several rules of a new planet compare `hops` itself.
  applyObjectiveRules(Moment::NewPlanet);
}

// The home planet, reached by the drop that starts the run, plants no flag.
void seedFlag() {
  Planet& planet = player->currentPlanet();
  // addHop() has already counted this landing when the rule calls here.
  if (planet.object != PlanetObject::FlagPole || gameValues.hops <= 0) return;
  ++gameValues.seedFlag;
  playEffectSound(sounds.seed_flag);
  planetClass::seedFlag(planet);
}

void lightLamp() {
  Planet& planet = player->currentPlanet();
  if (planet.object != PlanetObject::SunflowerOff) return;
  ++gameValues.turnLightOn;
  playEffectSound(sounds.lampSound);
  planetClass::lightLamp(planet);
}

void takeBonusScore(double units, Streak streak, const Bonus& bonus) {
  // The score comes first, so objectives that look at the score are tested before those for chains
  // and cleanups.
  const double points = addScore(units);
  if (streak == Streak::Chain) {
    celebrateChain(bonus, points);
    applyObjectiveRules(Moment::ChainAward);
  } else {
    celebrateCleanup(bonus, points);
    applyObjectiveRules(Moment::CleanupAward);
  }
}

// A part taken while the magnet is active starts its time anew.
void takeMagnet(const Bonus& part) {
  // While the magnet works, a part only refills it and tests no objective. Otherwise the part is
  // counted before the test, which looks for exactly a full set.
  if (isMagnetActive()) {
    gameValues.magnet = PARTS_IN_SET;
  } else {
    ++gameValues.magnet;
    updateMagnetIcon(part);
    testObjective(ObjectiveKind::CollectMagnetParts);
  }
  // The part has left the field in either case, so both branches share this count.
  --gameValues.magnetIngame;
  playSound(sounds.takeMagnetSound);
}

// A part taken during a rescue arms the star again, so that the rescue costs nothing.
void takeSavingStar(const Bonus& part) {
  // At or above the armed value there is nothing more to collect, so the value is set back to
  // armed instead of growing.
  if (gameValues.saving >= SAVING_ARMED) {
    gameValues.saving = SAVING_ARMED;
  } else {
    ++gameValues.saving;
    updateSavingIcon(part);
  }
  --gameValues.savingIngame;
  playSound(sounds.takeSavingSound);
}

void activateSavingStar() {
  cancelBigIconMagnetization(BonusKind::Saving);
  gameValues.saving = SAVING_IN_USE;
  // Steers only a character in free flight, and towards the planet that follows the current one.
  if (player->collisionStart == Motion::FreeFlight) {
    playerClass::steerTowards(player->currentPlanet().planet_id_next);
  }
}

// The score, the hops, the play time and the streaks are all objectives' counters.
void resetGameStats() {
  // Passes over counters with a KEPT start, so a total score gathered over several runs survives
  // this.
  resetObjectiveCounters();
  gameValues.diamondsTaken = 0;
  gameValues.rebornUsed = 0;
}

}  // namespace gameSupport
