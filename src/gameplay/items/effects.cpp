/*
 * Maps the effect names that catalogue rows carry to the functions that run them. The test and the
 * run both scan the same constant table, so a name counts as an effect exactly when it can be run.
 */
#include "gameplay/items/effects.h"

#include <algorithm>

#include "gameplay/items.h"
#include "shop/iap_list.h"

namespace gameSupport {
namespace {

// Gives an effect that takes no key the signature of the table's `run`, so that both sorts can
// share one table.
template <void (*effect)()>
void withoutKey(const std::string& /*key*/) {
  effect();
}

struct NamedEffect {
  std::string_view name;
  void (*run)(const std::string& key);
};

constexpr NamedEffect EFFECTS[] = {
    {"IAP_magnet", withoutKey<IAP_magnet>},
    {"IAP_saving", withoutKey<IAP_saving>},
    {"IAP_skip_objective", withoutKey<IAP_skip_objective>},
    {"IAP_reborn", withoutKey<IAP_reborn>},
    {"IAP_itemUpgrade", IAP_itemUpgrade},
    {"IAP_character_item", IAP_character_item},
    {"IAP_facebookLike", withoutKey<IAP_facebookLike>},
    {"IAP_twitterFollow", withoutKey<IAP_twitterFollow>},
    {"IAP_facebookResult", withoutKey<IAP_facebookResult>},
    {"IAP_twitterResult", withoutKey<IAP_twitterResult>},
};

const NamedEffect* findEffect(std::string_view name) {
  const auto* found = std::ranges::find(EFFECTS, name, &NamedEffect::name);
  return found == std::end(EFFECTS) ? nullptr : found;
}

}  // namespace

bool isItemEffect(std::string_view name) { return findEffect(name) != nullptr; }

void runItemEffect(const std::string& key) {
  // A product whose event is not in the table is passed over without any effect.
  if (const NamedEffect* effect = findEffect(iap_list::product(key).gameEvent)) effect->run(key);
}

}  // namespace gameSupport
