// One record for each kind of objective. The selected level decides which of them is active.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "state/game_values.h"
#include "state/kinds.h"

enum class ObjectiveKind {
  Score,
  TotalScore,
  ScoreWithoutChain,
  ScoreWithoutCleanup,
  ScoreWithoutChainAndCleanup,
  Hops,
  HopsWithoutChain,
  HopsWithoutCleanup,
  HopsWithoutChainAndCleanup,
  Chain,
  ChainDone,
  Cleanup,
  CleanupDone,
  SpecificBonus,
  Playtime,
  CollectMagnetParts,
  BonusesWithMagnet,
  BonusesWithoutMagnet,
  TakeComet,
  UseSavingStar,
  GetScoreInTime,
  VisitPlanetsInTime,
  MakeChainsInTime,
  MakeCleanupsInTime,
  MakeChainsAndCleanupsInTime,
  FlyingTime,
  SpecificPlanet,
  SeedFlag,
  HopsWithoutBonus,
  HopsWithoutSpecificBonus,
  TurnLightOn,
  TurnLightOff,
  GameFinished,
  HopsWithCharacter,
  SpendDiamondsInStore,
  UseReborn,
};

constexpr auto storedTexts(ObjectiveKind) {
  return textList("score", "totalScore", "scoreWithoutChain", "scoreWithoutCleanup",
                  "scoreWithoutChainAndCleanup", "hops", "hopsWithoutChain", "hopsWithoutCleanup",
                  "hopsWithoutChainAndCleanup", "chain", "chainDone", "cleanup", "cleanupDone",
                  "specificBonus", "playtime", "collectMagnetParts", "bonusesWithMagnet",
                  "bonusesWithoutMagnet", "takeComet", "useSavingStar", "getScoreInTime",
                  "visitPlanetsInTime", "makeChainsInTime", "makeCleanupsInTime",
                  "makeChainsAndCleanupsInTime", "flyingTime", "specificPlanet", "seedFlag",
                  "hopsWithoutBonus", "hopsWithoutSpecificBonus", "turnLightOn", "turnLightOff",
                  "gameFinished", "hopsWithCharacter", "spendDiamondsInStore", "useReborn");
}

// Old saves may hold states below `Idle`; they count as not met.
enum class ObjectiveState { Idle = 0, Active = 1, Completing = 2, Met = 3 };

// What a level asks for.
struct ObjectiveTerms {
  double param = 0;
  std::optional<double> seconds;
  std::optional<BonusKind> bonusKind;
  std::optional<Behaviour> planetKind;
  std::optional<std::string> param2;  // The key of the head that must be worn.
};

struct Objective : ObjectiveTerms {
  ObjectiveKind kind = ObjectiveKind::Score;
  std::string title;                      // The key of its text.
  double GameValues::*counter = nullptr;  // The field of the same name, where there is one.
  bool showsProgress = true;
  ObjectiveState state = ObjectiveState::Idle;
  std::optional<double> toGo;  // The progress as last worked out for display.

  std::string_view name() const { return toText(kind); }
  bool isActive() const { return state == ObjectiveState::Active; }
  bool isMet() const { return state >= ObjectiveState::Completing; }
};

struct GameObjectives {
  std::array<Objective, ENUM_TEXTS<ObjectiveKind>.size()> records;

  Objective& operator[](ObjectiveKind kind) { return records[static_cast<std::size_t>(kind)]; }
  auto begin() { return records.begin(); }
  auto end() { return records.end(); }
};

extern GameObjectives gameObjectives;

// The record of that kind before any level has asked for it.
Objective defaultObjective(ObjectiveKind kind);
void resetObjectives();
