/*
 * Counts how often the game enters each of a table of places. look() asks every place's test
 * whether the game is there now and counts the change from away to there, so a visit that falls
 * between two looks goes unseen. Several places can hold at once.
 */
#include "monkey/places.h"

#include <fmt/format.h>

#include "screens/menu_ingame.h"
#include "screens/options/options.h"
#include "shop/megastore.h"
#include "world/player.h"

namespace monkey {
namespace {

using enum MenuStatus;

struct Place {
  std::string_view name;
  bool (*isThere)();
};

constexpr Place PLACES[] = {
    {"story run", [] { return isPlaying() && isStoryMode(); }},
    {"endless run", [] { return isPlaying() && !isStoryMode(); }},
    {"card", [] { return isInMenu(Tutorial); }},
    {"teleport", [] { return isPlaying() && player->collisionStart == Motion::Swallowed; }},
    {"reborn", [] { return isPlaying() && gameValues.rebornUsed > 0; }},
    {"interrupted run", menu_ingame::isResumeState},
    {"results", [] { return isInMenu(DeadMenu); }},
    {"unlock", [] { return gameValues.levelUnlocked > gameValues.level; }},
    {"store", [] { return isInMenu(MenuFullStore); }},
    {"store in a run", [] { return isInMenu(IngameFullStore); }},
    {"shop question", in_app_purchase_popup::isShown},
    {"purchase", [] { return gameValues.spendDiamondsInStore > 0; }},
    {"settings", [] { return G_optionsClass->isMenuShown(); }},
    {"gate", [] { return is_parental_shown; }},
};

}  // namespace

void Places::look() {
  for (const Place& place : PLACES) {
    // Indexing creates the entry on the first look, so a place that was not entered is still
    // printed, with 0.
    Visits& visits = visits_[place.name];
    // Staying for ten looks counts once. The flags are kept over a restart of the game.
    const bool wasThere = std::exchange(visits.isThere, place.isThere());
    if (visits.isThere && !wasThere) ++visits.count;
  }
}

void Places::print() const {
  for (const auto& [name, visits] : visits_) fmt::print("{:>8}  {}\n", visits.count, name);
}

}  // namespace monkey
