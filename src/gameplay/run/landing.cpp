// What a landing does to the run.

#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/hud/bonus_text.h"
#include "gameplay/rules.h"
#include "gameplay/run/run.h"
#include "gameplay/sound.h"
#include "screens/tutorials.h"
#include "state/game_params.h"
#include "world/emitter.h"
#include "world/player.h"

namespace game {
namespace {

// Turns a touchdown into its consequences for score, planets, bonuses and camera. Planet states
// work as a countdown: a step forward lowers each by one, so a planet is first shown, then aimed
// at, stood on and finally destroyed. Landing on a planet whose state is above Current counts as a
// hop, but only some hops are steps forward. The last act is to mark the character as standing.
constexpr int SMOKE_PUFFS = 4;

void awardBigJump() {
  // The flight counter is cleared whether or not the bonus is earned. A count equal to
  // bigJumpDistance earns nothing.
  if (std::exchange(gameValues.longJump, 0) <= gameParams.bigJumpDistance) return;
  gameSupport::playSound(sounds.jumpSound3);
  bonusText::show(
      {.name = bonusText::NAME_BIG_JUMP, .score = gameSupport::addScore(gameParams.bigJumpBonus)});
}

void playLandingEffects() {
  gameSupport::playPlanetLandSound(planetClass::getPlanetSoundFx());
  for (int puff = 0; puff < SMOKE_PUFFS; ++puff) emitter::emitSmoke(player->position());
}

// Walks backwards: destroying a planet renumbers every planet after it.
void updatePlanetsState() {
  for (int id = planetGroup->numChildren(); id >= 1; --id) {
    Planet& planet = *planetGroup->at(id);
    // A planet shown here goes on to the shift below, so it appears and moves down one state in
    // the same step.
    if (planet.state == PlanetState::NextToShow) planetClass::show(planet);
    if (planet.state == PlanetState::Passed) {
      planetClass::destroy(planet);
    } else {
      planet.state = shifted(planet.state, -1);
    }
  }
}

// A middle planet shares its state with the target behind it, and is a hop but no step forward.
bool isStepForward(const Planet& planet) {
  // The last planet has none after it, and landing there is no step forward.
  const Planet* next = planetGroup->at(planet.planet_id + 1);
  return !planet.visited && next && planet.state < next->state;
}

void stepForward() {
  updatePlanetsState();
  gameValues.partGenerated = false;
  ++gameValues.distance;
  gameSupport::addTime(gameParams.hopTimeBonus);
}

void leavePlanetsBehind() {
  // Each planet that hide() still had to hide breaks the cleanup streak. From planet 1 there is
  // nothing behind, and the loop does not run.
  for (int id = player->isOnPlanet - 1; id >= 1; --id) {
    if (planetClass::hide(*planetGroup->at(id))) gameValues.cleanup = 0;
  }
}

void loseMissedPathBonuses() {
  bonusGroup->forEach([](Bonus& bonus) {
    // A magnetized bonus is already on its way to the character, so it does not break the chain.
    if (bonus.onPlanet || bonus.magnetized || bonus.state != BonusState::Collectable) return;
    bonusClass::hideBonus(bonus);
    gameValues.chain = 0;
  });
}

void advanceToNewPlanet() {
  if (isStepForward(player->currentPlanet())) stepForward();
  leavePlanetsBehind();
  loseMissedPathBonuses();
  gameSupport::addHop();
  moveCamera();
  tutorials::showIngameJumpTutorial();
}

void finishRescue() {
  gameValues.saving = 0;
  gameValues.savingPlanet = 0;
  ++gameValues.globalSavingStarUsed;
  playerClass::setPlayerSavingEffect();
  gameSupport::cancelBigIconMagnetization(BonusKind::Saving);
  gameSupport::playSound(sounds.useSavingSound);
  bonusText::show({.name = bonusText::NAME_SAVED});
  gameSupport::advanceObjective(ObjectiveKind::UseSavingStar);
}

}  // namespace

void processLanding() {
  awardBigJump();
  playLandingEffects();
  if (player->currentPlanet().state > PlanetState::Current) advanceToNewPlanet();
  if (gameValues.saving == SAVING_IN_USE) finishRescue();
  // The frame loop calls this for as long as the value is TouchedDown; without the reset one
  // landing would be counted again in the next half-frame.
  player->collisionStart = Motion::Standing;
}

}  // namespace game
