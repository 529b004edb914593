/*
 * Builds the default record for each kind of objective and fills the global table so that a
 * record's index is the number of its kind. The stored text of a kind serves twice, in the key of
 * its title and as the name of the field that counts its progress, so renaming one affects both.
 */
#include "state/game_objectives.h"

#include <fmt/format.h>

#include <type_traits>

#include "state/record_fields.h"

GameObjectives gameObjectives;

namespace {

// `Score` gives "objective_score_name", while `UseReborn` gives "objective_useReborn" without the
// suffix.
std::string titleOf(ObjectiveKind kind) {
  switch (kind) {
    case ObjectiveKind::GameFinished: return "";
    case ObjectiveKind::HopsWithCharacter: return "objective_hops_with_character";
    case ObjectiveKind::SpendDiamondsInStore:
    case ObjectiveKind::UseReborn: return fmt::format("objective_{}", toText(kind));
    default: return fmt::format("objective_{}_name", toText(kind));
  }
}

bool showsProgress(ObjectiveKind kind) {
  return kind != ObjectiveKind::BonusesWithoutMagnet &&
         kind != ObjectiveKind::MakeChainsAndCleanupsInTime && kind != ObjectiveKind::GameFinished;
}

// Looks a number of `gameValues` up by its stored name.
struct CounterFinder {
  std::string_view name;
  double GameValues::*counter = nullptr;

  template <class... Fields>
  void operator()(const Fields&... fields) {
    (consider(fields), ...);
  }

  template <class Member>
  void consider(const record::Field<Member>& field) {
    // Decided at compile time, since a pointer to a field of another type could not be assigned to
    // `counter`. A kind without a matching double field keeps null.
    if constexpr (std::is_same_v<Member, double GameValues::*>) {
      if (field.name == name) counter = field.member;
    }
  }
};

}  // namespace

Objective defaultObjective(ObjectiveKind kind) {
  CounterFinder finder{toText(kind)};
  record::listFields(gameValues, finder);

  Objective objective;
  objective.kind = kind;
  objective.title = titleOf(kind);
  objective.counter = finder.counter;
  objective.showsProgress = showsProgress(kind);
  return objective;
}

void resetObjectives() {
  for (std::size_t i = 0; i < gameObjectives.records.size(); ++i) {
    // Replaces the whole record, so a level's terms and state go too.
    gameObjectives.records[i] = defaultObjective(static_cast<ObjectiveKind>(i));
  }
}
