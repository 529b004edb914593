// The objectives, the HUD and the run clock, in a run whose events are dealt by hand.
#include "gameplay/rules.h"

#include <filesystem>

#include "gameplay/hud.h"
#include "gameplay/hud/bonus_text.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/hud/progress_bar.h"
#include "gameplay/objective_texts.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "support/game_fixture.h"
#include "world/level_definitions.h"
#include "world/player.h"
#include "world/scene.h"

namespace {

using namespace gameSupport;
using enum ObjectiveKind;

// Feeds single events to a running game and checks what the objectives, the HUD and the run clock
// make of them. The tables pair a kind of objective with a string of one-letter events: startRun()
// rewrites level 1 for that kind and starts a run, and deal() turns each letter into calls of the
// rules. Level data and game values are globals that outlive a run, so each string needs its own
// startRun(). The limit below serves the timed objectives and is also what the 'T' event steps
// over.
constexpr double TIME_LIMIT = 2;

Ref<Bonus> newBonus(BonusKind kind, bool isMagnetized = false) {
  auto bonus = makeRef<Bonus>(bonuses_SS, "star");
  bonus->bonusEffect = sprites::newEffect("starbit_effect");
  bonus->bonusKind = kind;
  bonus->magnetized = isMagnetized;
  bonus->planet_id = 1;
  return bonus;
}

void hop(std::optional<PlanetObject> object = std::nullopt,
         Behaviour behaviour = Behaviour::Normal) {
  // No jump takes place: the character is put on a new planet just while addHop() looks at it and
  // is then put back. It goes on standing on the home planet, so the next event starts from the
  // same place.
  const auto planet = planetClass::create({.radius = 40, .behaviour = behaviour, .object = object});
  const int home = std::exchange(player->isOnPlanet, planet->planet_id);
  addHop();
  player->isOnPlanet = home;
}

class RulesTest : public GameTest {
 protected:
  void SetUp() override { launch(); }

  // Leaves the character standing on the home planet.
  void startRun(ObjectiveKind kind, double param) {
    Level& level = levelParams.levels[1];
    level.objective = kind;
    level.tutorial.reset();
    // Assigning through the base type sets the objective's terms and leaves the rest of the level
    // alone. One set serves each kind: the plasma bonus, the sunrise planet and the default head
    // are what the "specific" objectives look for.
    static_cast<ObjectiveTerms&>(level) = {param, TIME_LIMIT, BonusKind::Plasma, Behaviour::Sunrise,
                                           productKey::DEFAULT_HEAD};
    cancelTimer();
    game::startGame();
    // Zero hops tell the new run from the one before it, in which the character may be standing
    // too.
    ASSERT_TRUE(waitUntil([] { return player->isStanding() && gameValues.hops == 0; }));
  }

  void deal(char event) {
    GameValues& v = gameValues;
    switch (event) {
      case '$': addScore(1); return;
      case 'h': return hop();
      case 'F': return hop(PlanetObject::FlagPole);
      case 'L': return hop(PlanetObject::SunflowerOff);
      case 'S': return hop(std::nullopt, Behaviour::Sunrise);
      case 'c':
        // The streak is raised first, so that the rules see this bonus as already part of it.
        ++v.chain, ++v.chainDone;
        return takeBonusScore(1, Streak::Chain, *newBonus(BonusKind::Star));
      case 'r':
        ++v.cleanup, ++v.cleanupDone;
        return takeBonusScore(1, Streak::Cleanup, *newBonus(BonusKind::Star));
      // Breaks the running streaks but keeps the totals in chainDone and cleanupDone.
      case '-': v.chain = v.cleanup = 0; return;
      case '*': return countBonusForObjectives(*newBonus(BonusKind::Star));
      case '@': return countBonusForObjectives(*newBonus(BonusKind::Star, true));
      case 'p': return countBonusForObjectives(*newBonus(BonusKind::Plasma));
      case 'm': return takeMagnet(*newBonus(BonusKind::Magnet));
      case 't': startTimer(); return wait(1100);
      // Moves the clock past the limit without a check of the objective; that comes with the next
      // event, as in "Tt" for the playtime.
      case 'T': v.playtime = TIME_LIMIT + 1; return;
      case 'f':
        // Sixty frames count as one second of flight.
        for (int frame = 0; frame < 60; ++frame) updateObjectiveFlyingTimer();
        return;
      case 'd': v.spendDiamondsInStore += 1; return;
      case '+': return advanceObjective(levelParams.selected().objective);
      default: FAIL() << event;
    }
  }
};

struct Case {
  ObjectiveKind kind;
  double param;
  std::string_view metByLast;  // Events, of which only the last meets the objective.
  std::string_view neverMet = "";
};

// A score event is worth ten points, so "$$$" reaches 30 with its last. Chain needs two in a row,
// hence "c-cc", while ChainDone adds up across a break in "c-rc". Hops that must go without a
// bonus are met two hops beyond their number: in "h*hhh" the star undoes the first hop, and with a
// target of 1 the third hop after it decides. An empty first string means that no event here meets
// the objective.
constexpr Case CASES[] = {
    {Score, 30, "$$$"},
    {TotalScore, 20, "$c"},
    {ScoreWithoutChain, 20, "r$", "c$$$"},
    {ScoreWithoutCleanup, 20, "c$", "r$$$"},
    {ScoreWithoutChainAndCleanup, 20, "$$", "r$$$"},
    {Hops, 2, "hh"},
    {HopsWithoutChain, 2, "hrh", "hchh"},
    {HopsWithoutCleanup, 2, "hch", "hrhh"},
    {HopsWithoutChainAndCleanup, 2, "hh", "hchh"},
    {Chain, 2, "c-cc"},
    {ChainDone, 2, "c-rc"},
    {Cleanup, 2, "r-rr"},
    {CleanupDone, 2, "r-cr"},
    {SpecificBonus, 2, "p**p"},
    {Playtime, TIME_LIMIT, "Tt", "t"},
    {CollectMagnetParts, 3, "mmm"},
    {BonusesWithMagnet, 2, "@*@"},
    {BonusesWithoutMagnet, 2, "*@**"},
    {TakeComet, 2, "++"},
    {UseSavingStar, 2, "++"},
    {GetScoreInTime, 20, "$$", "$T$$"},
    {VisitPlanetsInTime, 2, "hh", "hThh"},
    {MakeChainsInTime, 2, "cc", "cTcc"},
    {MakeCleanupsInTime, 2, "rr", "rTrr"},
    {MakeChainsAndCleanupsInTime, 1, "", "crcr"},
    {FlyingTime, TIME_LIMIT, "fhf"},
    {SpecificPlanet, 2, "ShS"},
    {SeedFlag, 2, "FhF"},
    {HopsWithoutBonus, 1, "h*hhh"},
    {HopsWithoutSpecificBonus, 1, "hphh*h"},
    {TurnLightOn, 2, "LhL"},
    {TurnLightOff, 1, "", "LL"},
    {GameFinished, 1, "", "h$cr"},
    {HopsWithCharacter, 2, "hhh"},
    {SpendDiamondsInStore, 2, "dhdh"},
    {UseReborn, 2, "++"},
};

TEST_F(RulesTest, EachKindOfObjectiveIsMetByItsOwnEventsAndNoSooner) {
  for (const Case& each : CASES) {
    SCOPED_TRACE(toText(each.kind));
    startRun(each.kind, each.param);
    for (const char event : each.metByLast) {
      EXPECT_FALSE(allObjectivesCompleted()) << "before " << event;
      deal(event);
    }
    EXPECT_EQ(allObjectivesCompleted(), !each.metByLast.empty());

    if (each.neverMet.empty()) continue;
    startRun(each.kind, each.param);
    for (const char event : each.neverMet) deal(event);
    EXPECT_FALSE(allObjectivesCompleted()) << each.neverMet;
  }
}

// The effects' channel plays one sound at a time, and the last one to start is heard.
TEST_F(RulesTest, AFlagOrALampIsHeardAfterTheHopsObjectiveButBeforeItsOwn) {
  struct Case {
    ObjectiveKind kind;
    double param;
    std::string_view events;
    std::vector<std::string> sounds;
  };
  // The second event is the one that meets the objective. When it completes a count of hops, the
  // flag or lamp sounds last; when the flag or lamp is itself the goal, the completion does.
  const Case cases[] = {{Hops, 2, "hF", {"objective_completed", "seed_flag"}},
                        {Hops, 2, "hL", {"objective_completed", "sunflower_on"}},
                        {SeedFlag, 1, "hF", {"seed_flag", "objective_completed"}},
                        {TurnLightOn, 1, "hL", {"sunflower_on", "objective_completed"}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(toText(each.kind));
    startRun(each.kind, each.param);
    deal(each.events.front());
    // Throws away the sounds of the first event, so that those of the second are compared alone.
    takeOutputs(host::OutputKind::Sound);
    deal(each.events.back());
    std::vector<std::string> heard;
    for (const std::string& file : takeOutputs(host::OutputKind::Sound)) {
      heard.push_back(std::filesystem::path(file).stem());
    }
    EXPECT_EQ(heard, each.sounds);
  }
}

TEST_F(RulesTest, TheObjectiveLineGoesOnCountingAtItsTargetUntilTheObjectiveIsMet) {
  startRun(HopsWithoutBonus, 2);
  // The rows continue one run. Two hops read 2/2 without meeting the objective, so a star still
  // takes them back to 0/2; after four hops it is met and a star changes nothing.
  const std::pair<std::string_view, const char*> readings[] = {
      {"hh", "2/2"}, {"*", "0/2"}, {"hhhh", "2/2"}, {"*", "2/2"}};
  for (const auto& [events, reading] : readings) {
    for (const char event : events) deal(event);
    G_objectiveState->update();
    wait(1000);
    EXPECT_TRUE(showsText(reading)) << "after " << events;
  }
}

TEST_F(RulesTest, AnObjectiveReadsAsItsSentenceAndItsProgress) {
  struct Reading {
    ObjectiveKind kind;
    double param;
    std::string_view events;
    const char* target;
    const char* progress;
  };
  // In the last row two score events count 20; the chain then opened keeps the third from
  // counting.
  constexpr Reading READINGS[] = {{Hops, 20, "hhh", "20", "(3)"},
                                  {UseSavingStar, 3, "h+", "3x by", "(1)"},
                                  {Playtime, TIME_LIMIT, "ht", "0:02", "(0:01)"},
                                  {FlyingTime, TIME_LIMIT, "hf", "2s", "(1,00s)"},
                                  {ScoreWithoutChain, 500, "h$$c$", "500", "(20)"}};
  for (const Reading& each : READINGS) {
    SCOPED_TRACE(toText(each.kind));
    startRun(each.kind, each.param);
    for (const char event : each.events) deal(event);
    // The HUD shows figures of its own, which could pass for those of the sentence.
    hudGroup->isVisible = false;
    const auto sentence = objectiveClass::getObjectiveParsedString(gameObjectives[each.kind]);
    sentence->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT / 2});
    EXPECT_TRUE(showsText(each.target) && showsText(each.progress))
        << testing::PrintToString(texts());
    sentence->removeSelf();
  }
}

TEST_F(RulesTest, AFloatingTextStaysOnTheScreenCountsItsPointsAndGoes) {
  startRun(Hops, 10);
  wait(1000);
  const int effects = hudGroup->tempEffects->numChildren();
  bonusText::show({.count = 12, .position = Point{5, 60}, .score = 230});
  step(63);
  EXPECT_TRUE(showsText("229 points"));
  wait(300);
  EXPECT_TRUE(showsText("230 points"));
  const auto shown = drive::readScreen().texts;
  const auto title = std::ranges::find(shown, "12x Chain!", &drive::ScreenItem::label);
  ASSERT_NE(title, shown.end()) << testing::PrintToString(texts());
  EXPECT_NEAR(title->bounds.xMin, 10, 1);
  EXPECT_GT(title->bounds.yMin, 40);

  wait(400);
  EXPECT_EQ(hudGroup->tempEffects->numChildren(), effects);
}

TEST_F(RulesTest, TheProgressBarAnnouncesOnlyTheHighestNewStarAndEachOnce) {
  levelParams.levels[1].star_scores = {300, 600, 1000};
  G_progressBar->reset(1);
  // 700 passes the first two targets at once and announces the second star alone; the same score
  // again announces nothing. 1000 shows that a target counts when it is reached exactly.
  for (const auto& [score, star] : {std::pair{299, 0}, {700, 2}, {700, 0}, {1000, 3}, {2000, 0}}) {
    EXPECT_EQ(G_progressBar->update(score), star) << score;
  }
  G_progressBar->reset(1);
  EXPECT_EQ(G_progressBar->update(300), 1);
}

TEST_F(RulesTest, AResumeStartsNoClockBeforeTheFirstJumpButRestartsItOnPlanetOneLater) {
  startRun(Hops, 10);
  pauseGame();
  resumeGame();
  wait(1500);
  EXPECT_EQ(gameValues.playtime, 0);

  startTimer();
  // Gives the run its first hop while the character still stands on planet one, the one case in
  // which the two could be confused.
  deal('h');
  pauseGame();
  wait(10'000);
  ASSERT_EQ(player->isOnPlanet, 1);
  resumeGame();
  wait(1500);
  // One whole second has been counted since the resume; the ten seconds of the pause must not
  // appear.
  EXPECT_NEAR(gameValues.playtime, 1, 0.05);
}

}  // namespace
