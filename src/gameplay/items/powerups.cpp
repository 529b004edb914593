// What powerups and upgrades do. Paying, and taking from the stock, are the shop's business.

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "core/analytics.h"
#include "gameplay/hud.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/items.h"
#include "gameplay/items/effects.h"
#include "gameplay/rules.h"
#include "online/gamecenter.h"
#include "screens/menu.h"
#include "shop/iap_list.h"
#include "shop/megastore.h"
#include "world/level_definitions.h"

namespace gameSupport {
namespace {

void redrawPartIcons() {
  resetMagnetSavingIcons();
  restoreMagnetSavingIcons();
}

// Completing one of these sets the score itself.
bool isScoreObjective(ObjectiveKind kind) {
  using enum ObjectiveKind;
  return kind == Score || kind == GetScoreInTime || kind == ScoreWithoutCleanup ||
         kind == ScoreWithoutChain;
}

}  // namespace

void IAP_magnet() {
  gameValues.magnet = PARTS_IN_SET;
  redrawPartIcons();
  playerClass::setPlayerMagnetEffect();
}

void IAP_saving() {
  gameValues.saving = SAVING_ARMED;
  redrawPartIcons();
  playerClass::setPlayerSavingEffect();
}

// A skip passes the level, so it also makes the score up to the first star.
void IAP_skip_objective() {
  const Level& level = levelParams.selected();
  Objective& objective = gameObjectives[level.objective];
  if (!isScoreObjective(objective.kind)) {
    gameValues.scoreToAdd =
        std::max(gameValues.scoreToAdd, level.star_scores[0] - gameValues.score);
  }
  objectiveCompleted(objective);
  updateScore(true);
  updateDiamondsScore();
  G_objectiveState->update();

  analytics::newEvents(
      {{fmt::format("skip_objective:{}-{}", gameValues.level, objective.name()), 1},
       {"skip_objective", 1}});
  gamecenter::unlockAchievement(gamecenter::Achievement::SkipObjective);
}

// Unlike the other powerups it takes its own unit, since the offer uses it without the shop.
void IAP_reborn() {
  std::optional<int>& stock = iap_list::product(productKey::REBORN).bought;
  stock = std::max(stock.value_or(0) - 1, 0);
  ++gameValues.rebornUsed;
  advanceObjective(ObjectiveKind::UseReborn);

  addTime(gameParams.rebornTimeBonus * gameValues.timerAdd);
  gameValues.timerAdd = std::midpoint(gameParams.timerAdd, gameValues.timerAdd);

  setScreen(MenuStatus::DeadMenu);
  G_objectiveState->update();
  megastore::hideRebornButton();
  menu::event_play(true);
}

void setGameParamsBasedOnIAP() {
  for (const UpgradeDefaults& upgrade : upgradeDefaults) {
    const int level = iap_list::product(upgrade.productKey).upgrade.value_or(0);
    gameParams.*upgrade.parameter =
        upgrade.fullValue * upgrade.factors.at(static_cast<std::size_t>(level));
  }
}

void IAP_itemUpgrade(const std::string& key) {
  std::optional<int>& level = iap_list::product(key).upgrade;
  level = std::min(level.value_or(0) + 1, MAX_UPGRADE_LEVEL);
  setGameParamsBasedOnIAP();
  megastore::updateValidProductButtons();
}

}  // namespace gameSupport
