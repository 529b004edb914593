/*
 * Holds the player's profile to two kinds of promise. A table of rules must be true at each check,
 * and a list of holdings must not shrink from one check to the next. The constructor takes the
 * first list; a check that passes puts its own in its place, so a loss is measured against the
 * last state that passed.
 */
#include "monkey/soundness.h"

#include <fmt/format.h>

#include <algorithm>

#include "shop/iap_list.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace monkey {
namespace {

bool isWithin(double value, double low, double high) { return value >= low && value <= high; }

bool everyRow(bool (*holds)(const Product&)) {
  return std::ranges::all_of(iap_list::listOfProducts(), holds);
}

// An empty slot matches the rows that have no pin, which is how the costume is counted.
int wornIn(const std::optional<std::string>& slot) {
  return static_cast<int>(std::ranges::count_if(
      iap_list::listOfProducts(),
      [&](const Product& row) { return row.pin == slot && row.state == Ownership::Worn; }));
}

struct Rule {
  const char* complaint;
  bool (*holds)();
};

constexpr Rule RULES[] = {
    {"the wallet is in debt", [] { return gameValues.diamonds >= 0; }},
    {"the pending diamonds are below 0", [] { return gameValues.diamondsToAdd >= 0; }},
    {"the score is below 0", [] { return gameValues.score >= 0 && gameValues.scoreToAdd >= 0; }},
    {"a stock is below 0",
     [] { return everyRow([](const Product& row) { return row.bought.value_or(0) >= 0; }); }},
    {"an upgrade is out of range",
     [] {
       return everyRow([](const Product& row) {
         return isWithin(row.upgrade.value_or(0), 0, MAX_UPGRADE_LEVEL);
       });
     }},
    {"the character does not wear one costume, one head and at most one accessory",
     [] {
       return wornIn(std::nullopt) == 1 && wornIn(PIN_HEAD) == 1 && wornIn(PIN_ACCESSORY) <= 1;
     }},
    {"the levels are out of order",
     [] {
       return isWithin(gameValues.level, gameValues.levelSelected, gameValues.levelUnlocked) &&
              levelParams.levels.contains(gameValues.levelUnlocked);
     }},
};

}  // namespace

Soundness::Soundness() : before_(holdings()) {}

// A diamond is pending, in the wallet or spent; none may vanish on the way.
std::vector<Soundness::Holding> Soundness::holdings() {
  const GameValues& v = gameValues;
  // check() compares by position, so each call must give the same rows in the same order, and the
  // diamonds must stay first because their index is the one skipped. With 50 pending, 100 in the
  // wallet and 20 spent the sum is 170; collecting the 50 gives 0 + 150 + 20, the same.
  std::vector<Holding> all{
      {"the diamonds ever earned", v.diamondsToAdd + v.diamonds + v.spendDiamondsInStore},
      {"the highest level", static_cast<double>(v.levelUnlocked)},
      {"the best endless score", highScoresInfinity.front()}};
  for (const LevelResult& result : levelValues) {
    all.push_back({"level stars", static_cast<double>(result.stars)});
    all.push_back({"level score", result.score});
  }
  for (const Product& row : iap_list::listOfProducts()) {
    if (row.upgrade) all.push_back({row.key, static_cast<double>(*row.upgrade)});
    // Any state but NotOwned counts as 1, so changing clothes is no loss.
    if (row.state) all.push_back({row.key, row.state == Ownership::NotOwned ? 0.0 : 1.0});
  }
  return all;
}

std::optional<std::string> Soundness::check() {
  for (const Rule& rule : RULES) {
    if (!rule.holds()) return rule.complaint;
  }
  const std::vector<Holding> now = holdings();
  // Meeting this objective sets the count of diamonds spent back to its target.
  const bool isSpendingCounted =
      levelParams.selected().objective != ObjectiveKind::SpendDiamondsInStore;
  for (std::size_t i = isSpendingCounted ? 0 : 1; i < now.size(); ++i) {
    if (now[i].amount < before_[i].amount) {
      return fmt::format("{} fell from {} to {}", now[i].name, before_[i].amount, now[i].amount);
    }
  }
  // Stored even when the diamonds were left out, so a sum lowered by that objective becomes the
  // one to compare with next.
  before_ = now;
  return std::nullopt;
}

}  // namespace monkey
