// Building the character, placing it for a run, its auras and its saved form.
#include "world/player.h"

#include "core/config.h"
#include "core/global_settings.h"
#include "core/support/animation.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"
#include "state/game_values.h"
#include "world/scene.h"

namespace playerClass {
namespace {

constexpr double FIGURE_SCALE = 0.5;
constexpr double BASE_JUMP_FORCE = 18 * gfxTimescale;
constexpr double DEFAULT_ROTATION = -145;
constexpr double START_HEADING_ON_SCREEN = -190;
constexpr int HOME_PLANET = 1;

constexpr double AURA_SCALE = 1.8;
constexpr double AURA_FADE_TIME = 250;
constexpr double FLASH_SCALE = 1.5;

// Takes effect at once, unlike fadeAuraOut. An effect concealed this way needs isVisible set again
// as well as its alpha.
void conceal(Sprite& effect) {
  effect.alpha = 0;
  effect.isVisible = false;
}

Ref<Sprite> addEffect(Player& character, std::string_view sequence, double scale) {
  const auto effect = character.insert(sprites::newEffect(sequence, scale));
  conceal(*effect);
  return effect;
}

// The assignment resets only the PlayerFields part. The sprites, the skeleton and jumpForce belong
// to the other parts and survive, so this can run on a finished character.
void setPlayerDefaults(Player& character) {
  static_cast<PlayerFields&>(character) = {};
  character.setPosition({});
  character.rotation = DEFAULT_ROTATION;
}

void fadeAuraIn(const Ref<Sprite>& aura) {
  aura->isVisible = true;
  support::animate(aura, {.alpha = 1, .time = AURA_FADE_TIME});
}

void fadeAuraOut(const Ref<Sprite>& aura) {
  support::animateThenHide(aura, {.alpha = 0, .time = AURA_FADE_TIME});
}

void standOn(int planetId) {
  // Comes first because updatePlayerOnPlanet finds its planet through isOnPlanet.
  player->isOnPlanet = planetId;
  player->animation->setAnimation("stand");
  // Taking off the camera's turn gives the same heading on the screen at any camera angle: with
  // the camera at 30, the rotation becomes -220.
  player->rotation = START_HEADING_ON_SCREEN - megaHackGroup->rotation;
  updatePlayerOnPlanet();
}

// The auras are cut off first and then faded in again if their state calls for it. The defaults
// have to come before standOn, as they reset the position, the rotation and the planet that it
// sets.
void placeForNewRun() {
  player->alpha = 0;
  conceal(*player->takeEffect);
  conceal(*player->magnetEffect);
  conceal(*player->savingstarEffect);
  setPlayerMagnetEffect();
  setPlayerSavingEffect();
  setPlayerDefaults(*player);
  standOn(HOME_PLANET);
  // Left in flight on the rim: the landing that follows at once is what opens the run.
  player->isOnPlanet = 0;
}

void placeForContinue() {
  player->setSpeed({});
  player->collisionStart = Motion::StandingAfterContinue;
  // After a jump this is the planet it left, since currentPlanet falls back on wasOnPlanet while
  // isOnPlanet is 0.
  standOn(player->currentPlanet().planet_id);
}

}  // namespace

Ref<Player> init_Player() {
  const auto character = worldGroup->insert(makeRef<Player>());
  setPlayerDefaults(*character);
  // The deeper it stands in the surface, the more pull it has to overcome.
  character->jumpForce =
      BASE_JUMP_FORCE * (1 + gameParams.playerSink * gameParams.playerSinkJumpForceMul);
  physics::addBody(character, {.radius = Player::radius, .filter = collisionFilter_Player});

  character->magnetEffect = addEffect(*character, "magnet_effect", AURA_SCALE);
  character->savingstarEffect = addEffect(*character, "savingstar_effect", AURA_SCALE);
  character->takeEffect = addEffect(*character, "take_magnet_effect", FLASH_SCALE);
  character->takeEffect->setEndListener(support::playerSpriteAnimationHandler);
  static_cast<Figure&>(*character) = createSpineRepresentation(FIGURE_SCALE);
  // Inserted after the three effects, so the figure is drawn over them.
  character->insert(character->skeleton);
  return character;
}

// An active magnet on the main menu matches neither branch, which leaves the aura as it is.
void setPlayerMagnetEffect() {
  if (!isMagnetActive()) {
    fadeAuraOut(player->magnetEffect);
  } else if (gameValues.menuStatus != MenuStatus::MainMenu) {
    fadeAuraIn(player->magnetEffect);
  }
}

// A value above SAVING_ARMED means that the star is in use, and the aura then stays as it was.
void setPlayerSavingEffect() {
  if (gameValues.saving < SAVING_ARMED) {
    fadeAuraOut(player->savingstarEffect);
  } else if (gameValues.saving == SAVING_ARMED) {
    fadeAuraIn(player->savingstarEffect);
  }
}

void restartPlayer(Restart reason) {
  if (reason == Restart::NewRun) {
    placeForNewRun();
  } else {
    placeForContinue();
  }
}

void savePlayerValues() {
  // The placement is stored beside the fields because it belongs to the display object, and
  // copying PlayerFields would miss it.
  player_values = {*player, player->x, player->y, player->rotation, player->xScale, player->yScale};
}

// The fields go first, as the choice of animation reads isOnPlanet. The saving aura follows
// gameValues.saving, so that value must be restored before this is called.
void restorePlayerValues() {
  static_cast<PlayerFields&>(*player) = player_values;
  player->setPosition({player_values.x, player_values.y});
  player->rotation = player_values.rotation;
  player->xScale = player_values.xScale;
  player->yScale = player_values.yScale;

  const bool stands = player->isOnPlanet > 0;
  player->animation->setAnimation(stands ? "stand" : "fly", /*loop=*/stands);
  updateSpineAnimation(*player);
  setPlayerMagnetEffect();
  setPlayerSavingEffect();
}

}  // namespace playerClass
