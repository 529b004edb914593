// The map, its two panels and the results screen, as a player meets them.

#include <fmt/format.h>

#include <numeric>

#include "core/config.h"
#include "core/text/localization.h"
#include "gameplay/rules.h"
#include "online/gamecenter.h"
#include "platform/display/display.h"
#include "platform/services/game_service.h"
#include "platform/storage/files.h"
#include "screens/map/level_map.h"
#include "state/records.h"
#include "support/journey.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Leads a player's way across the map, the level panel, the drawer of the endless mode and the
// results, and checks the controls and texts on the screen along with the records behind them. A
// journey starts at a level, ends its run by setting the score by hand in endRun() and follows the
// buttons back to the map. Much of this is animated, so a position or a control is read after a
// wait; the one below covers the usual movements. Where the screen cannot tell enough, the tests
// ask the global map and panel directly.
constexpr double SETTLE_TIME = 1500;

class MapJourney : public Journey {
 protected:
  static std::string planet(int level) { return fmt::format("level.{}", level); }
  // The control must be on the screen, since value() throws when there is none; isCentred()
  // therefore asks hasControl() first.
  static Point placeOf(const std::string& name) {
    return drive::findControl(name).value().centre();
  }
  static bool showsTextOf(const char* key) { return showsText(getTranslation(key)); }

  static bool isCentred(const std::string& name) {
    return hasControl(name) && support::distance(placeOf(name), display::contentCentre()) < 1;
  }

  void touch(const char* phase, int finger, Point point) {
    run(fmt::format("touch {} {} {} {}", phase, finger, point.x, point.y));
  }

  void drag(Point from, Point by) {
    touch("down", 1, from);
    touch("move", 1, from + by);
    touch("up", 1, from + by);
    wait(SETTLE_TIME);
  }

  // Ends the run as if it had been played to that score. Without a hop, no reborn is offered.
  static void endRun(double score, bool isObjectiveMet = true) {
    gameValues.score = score;
    // The level's objective has to be met before endGame(), because a score alone wins no stars.
    for (Objective& objective : gameObjectives) {
      if (isObjectiveMet && objective.isActive()) objective.state = ObjectiveState::Met;
    }
    game::endGame(DeathCause::FlyAway);
  }

  // Stars are numbered from 1 and the targets from 0; a star without a target makes at() throw.
  static double scoreFor(int star) { return levelParams.selected().star_scores.at(star - 1); }

  // From nothing to the results of a level passed for the first time.
  void passLevel(int level) {
    launchIntoLevel(level);
    endRun(scoreFor(1));
    ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  }

  void waitForUnlock() {
    ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
    wait(LevelMap::UNLOCK_TIME + SETTLE_TIME);
  }
};

// --- The story ---

TEST_F(MapJourney, ANewPlayerPassesLevelOneAndUnlocksLevelTwoByTouchesAlone) {
  launch();
  openMap();
  EXPECT_TRUE(isCentred(planet(1)));
  EXPECT_TRUE(showsTextOf("map_story_mode_info1"));

  choose(planet(2));
  EXPECT_FALSE(G_comLevelInfo->isVisible()) << "a locked level opened";

  startLevel(1);
  // A pass needs both: an objective met too early would end the run short of the first star.
  ASSERT_TRUE(playUntil(
      [] { return gameSupport::allObjectivesCompleted() && gameValues.score >= scoreFor(1); }));
  flyAway();

  ASSERT_TRUE(waitForControl("next"));
  EXPECT_FALSE(hasControl("retry"));
  EXPECT_THAT(texts(), Contains(numberText(levelValues[1].score)));
  EXPECT_GE(levelValues[1].stars, 1);

  choose("next");
  waitForUnlock();
  EXPECT_TRUE(isCentred(planet(2)));
  EXPECT_FALSE(showsTextOf("map_story_mode_info1"));

  // Level two must still be open after a new start, so the unlocking has to be in the save.
  restart();
  openMap();
  choose(planet(2));
  EXPECT_TRUE(G_comLevelInfo->isVisible());
  EXPECT_EQ(gameValues.levelSelected, 2);
}

TEST_F(MapJourney, AFailedRunWinsNothingAndLeadsToARetryTheMapOrTheMainMenu) {
  launchIntoLevel(2);
  // Each of the two conditions is missed in turn: here the score is enough for three stars with
  // the objective open, later the objective is met one point short of the first star.
  endRun(scoreFor(3), /*isObjectiveMet=*/false);
  ASSERT_TRUE(waitForControl("retry"));
  EXPECT_TRUE(showsTextOf("game_over"));
  EXPECT_FALSE(hasControl("next"));

  choose("retry");
  ASSERT_TRUE(waitForPlay());
  EXPECT_FALSE(G_comLevelInfo->isVisible());
  endRun(scoreFor(1) - 1);
  choose("map");
  ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
  EXPECT_EQ(gameValues.levelUnlocked, 2);
  EXPECT_EQ(levelValues[2].stars, 0);

  startLevel(2);
  endRun(0);
  ASSERT_TRUE(waitForMenu(MenuStatus::DeadMenu));
  run("key back");
  ASSERT_TRUE(waitForMenu(MenuStatus::MainMenu));
  EXPECT_FALSE(G_comLevelInfo->isVisible());
}

TEST_F(MapJourney, EveryNewStarIsPaidEvenWhenOneStepOfTheCounterPassesSeveral) {
  launchAtLevel(2);
  openMap();
  for (const int starsBefore : {0, 1, 3}) {
    levelValues[1].stars = starsBefore;
    // Targets one point apart lie within a single step of the counter, which must still pay for
    // each star it passes.
    levelParams.levels[1].star_scores = {5000, 5001, 5002};
    // Adds to the wallet the prizes of the stars not yet won: with one star before, those of the
    // second and third; with three, the range is empty and the wallet stays as it was.
    const double expected = std::accumulate(gameParams.starDiamonds.begin() + starsBefore,
                                            gameParams.starDiamonds.end(), gameValues.diamonds);
    startLevel(1);
    endRun(9000);
    choose("map");
    ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));
    EXPECT_EQ(gameValues.diamonds, expected) << starsBefore;
    EXPECT_EQ(gameValues.diamondsToAdd, 0) << starsBefore;
    EXPECT_EQ(gameValues.levelUnlocked, 2) << "a replay unlocked a level";
  }
}

// The diamonds of a star fly from its crown; a number that names no star means the first.
TEST_F(MapJourney, TheStarsOfThePanelAreFoundByNumberAndAnyOtherMeansTheFirst) {
  launchAtLevel(2);
  openMap();
  choose(planet(1));
  const Point first = G_comLevelInfo->getStarContentPosition(1);
  EXPECT_LT(first.x, G_comLevelInfo->getStarContentPosition(2).x);
  EXPECT_LT(G_comLevelInfo->getStarContentPosition(2).x,
            G_comLevelInfo->getStarContentPosition(3).x);
  for (const int other : {0, -1, 4}) {
    EXPECT_EQ(G_comLevelInfo->getStarContentPosition(other), first) << other;
  }
}

TEST_F(MapJourney, TheEndOfASectorLingersAtHomeAndMovesTheBlackHoleOn) {
  launch();
  const int last = levelParams.sectors[1].end_level;
  passLevel(last);
  choose("next");
  wait(3400);
  // The farewell to a sector is still running after 3.4 seconds, and the back key must not cut it
  // short.
  run("key back");
  EXPECT_TRUE(isInMenu(MenuStatus::DeadMenu)) << "no time to admire the sector's gift";

  waitForUnlock();
  EXPECT_TRUE(isCentred(planet(last + 1)));
  EXPECT_EQ(gameValues.objective_color, levelParams.getSectorObjectiveColor(2));

  // The entry to the endless mode has moved from the place of the first sector to that of the
  // second.
  G_comMap->centreOn(loadMapLayout().sectors[2]);
  EXPECT_TRUE(isCentred("infinity"));
  EXPECT_FALSE(showsTextOf("map_infinity_mode_info1"));
}

TEST_F(MapJourney, TheStoryEndsAtABlackHoleThatStillLeadsIntoTheEndlessMode) {
  launch();
  // The last number in the table has no planet of its own. Passing the level before it unlocks
  // that number, and the map shows the announcement and the black hole in its place.
  const int end = levelParams.levels.size();
  passLevel(end - 1);
  choose("next");
  waitForUnlock();
  EXPECT_TRUE(showsTextOf("coming_soon"));
  EXPECT_TRUE(isCentred("infinity"));
  EXPECT_FALSE(hasControl(planet(end)));

  restart();
  openMap();
  startRun("infinity");
  EXPECT_FALSE(isStoryMode());
  EXPECT_TRUE(playHops(1));
}

TEST_F(MapJourney, OnlyTheFreeEditionOffersToShareANewLevel) {
  constexpr int FIRST_OFFER_LEVEL = 4;
  const std::tuple<bool, int, bool> cases[] = {{false, FIRST_OFFER_LEVEL, true},
                                               {false, FIRST_OFFER_LEVEL - 1, false},
                                               {true, FIRST_OFFER_LEVEL, false}};
  for (const auto& [isPaid, level, isOffered] : cases) {
    // Set before passLevel(), which launches the game with these options; the kill() at the end
    // lets the next case start afresh.
    options.isPaid = isPaid;
    passLevel(level);
    wait(2000);
    for (const char* name : {"share.facebook", "share.twitter", "share.offer"}) {
      EXPECT_EQ(hasControl(name), isOffered) << name << " after level " << level;
    }
    choose("next");
    wait(SETTLE_TIME);
    EXPECT_THAT(controls(), Not(Contains(HasSubstr("share."))));
    kill();
  }
}

// --- The endless mode ---

TEST_F(MapJourney, TheEndlessModeOpensWithItsLevelAndKeepsALocalTopTen) {
  launch();
  const int level = levelParams.infinity.unlock_in_level;
  const Point entry = loadMapLayout().sectors[1];
  // The level that opens the endless mode is known only after a first launch; this one starts just
  // below it.
  launchAtLevel(level - 1);
  openMap();
  G_comMap->centreOn(entry);
  EXPECT_FALSE(hasControl("infinity"));

  passLevel(level - 1);
  choose("next");
  waitForUnlock();
  G_comMap->centreOn(entry);
  EXPECT_TRUE(showsTextOf("map_infinity_mode_info1"));
  gamecenter::logout();

  startRun("infinity");
  endRun(4321);
  choose("retry");
  ASSERT_TRUE(waitForPlay());
  endRun(987);
  ASSERT_TRUE(waitForControl("map"));
  // The bare number is the result of this run, and those with a leading space are rows of the
  // local list, which must hold both runs.
  EXPECT_THAT(texts(), testing::IsSupersetOf({"987", " 4321", " 987"}));
  EXPECT_FALSE(hasControl("board.all"));
  // 4321 was a new best and 987 was not, so one is counted.
  EXPECT_EQ(gameValues.infinityHighScoreReached, 1);

  choose("map");
  choose("infinity");
  ASSERT_TRUE(waitForControl("close"));
  EXPECT_THAT(texts(), Contains("4321")) << "the drawer lacks the best score";
}

TEST_F(MapJourney, OnlyTheTenthNewBestAsksForARating) {
  options.settings["RATE_ID"] = "orbitune";
  launch();
  launchAtLevel(levelParams.sectors[1].end_level);
  gameValues.infinityHighScoreReached = 8;
  openMap();
  startRun("infinity");

  // From 8, the 200 makes the ninth new best, the 100 makes none and the 300 makes the tenth,
  // which brings up the question.
  const std::pair<double, bool> runs[] = {{200, false}, {100, false}, {300, true}};
  for (const auto& [score, isAsked] : runs) {
    endRun(score);
    ASSERT_TRUE(waitForControl("retry"));
    ASSERT_EQ(showsTextOf("rate_game_label"), isAsked) << score;
    if (isAsked) break;
    choose("retry");
    ASSERT_TRUE(waitForPlay());
  }
}

TEST_F(MapJourney, TheLeaderboardHasTwoTabsAndShowsNamesAsPlainText) {
  launch();
  const auto playerOf = [](const char* name, bool isFriend, int score) {
    return Json{{"id", name},
                {"alias", name},
                {"isFriend", isFriend},
                {"scores", {{systemValues.infinityLeaderboard, score}}}};
  };
  const Json service{{"signedIn", true},
                     {"players",
                      {playerOf("local", false, 500), playerOf("%s {DIAMOND} %n", true, 700),
                       playerOf("Александра  Фёдорова", false, 900)}}};
  // Written between the two launches, so that the second one finds these players.
  ASSERT_TRUE(
      files::write(files::pathFor(services::gameService::FILE_NAME, files::Directory::Documents),
                   service.dump()));
  launchAtLevel(levelParams.sectors[1].end_level);
  openMap();
  G_comMap->centreOn(loadMapLayout().sectors[1]);

  choose("infinity");
  ASSERT_TRUE(waitForControl("board.all"));
  // The first tab lists the friend and the player but not the stranger. The percent signs and
  // braces in the friend's name must come out as written.
  EXPECT_THAT(texts(), testing::IsSupersetOf({"%s {DIAMOND} %n ", "(ME) local ", "500"}));
  EXPECT_FALSE(showsText("Александра"));

  choose("board.all");
  // The long name is cut after 13 characters, the two spaces among them. These letters take two
  // bytes each, so the cut must not be made by counting bytes.
  EXPECT_THAT(texts(), Contains("Александра  Ф... "));
  EXPECT_EQ(gameValues.resultInfinityFilter, LeaderboardFilter::All);
  EXPECT_FALSE(hasControl("native.1")) << "the tab's tap reached the table";

  choose("board");
  EXPECT_TRUE(waitForControl("native.1"));
}

// --- Moving about the map ---

TEST_F(MapJourney, KeepsItsPanAndZoomBehindAPanelAndAcrossTheMainMenu) {
  launchAtLevel(2);
  openMap();
  const Point start = placeOf(planet(2));
  drag({20, 150}, {30, 40});
  EXPECT_LT(support::distance(placeOf(planet(2)), start + Point{30, 40}), 1);

  touch("down", 1, {20, 120});
  touch("down", 2, {120, 120});
  // The fingers close from 100 to 70 apart, which makes the map smaller.
  touch("move", 2, {90, 120});
  touch("up", 1, {20, 120});
  touch("up", 2, {90, 120});
  wait(SETTLE_TIME);
  const double zoom = G_comMap->zoom();
  const Point place = placeOf(planet(2));
  EXPECT_NEAR(zoom, 0.59, 0.01);

  // Compares with the zoom and place noted after the pinch. It is used for three ways back: the
  // close button, the back key and the main menu.
  const auto expectSameView = [&] {
    wait(SETTLE_TIME);
    EXPECT_FALSE(G_comLevelInfo->isVisible());
    EXPECT_NEAR(G_comMap->zoom(), zoom, 1e-3);
    EXPECT_LT(support::distance(placeOf(planet(2)), place), 1);
    EXPECT_TRUE(hasControl("options"));
  };
  choose(planet(2));
  choose("close");
  expectSameView();

  choose(planet(2));
  run("key back");
  expectSameView();

  choose("options");
  choose("menu");
  ASSERT_TRUE(waitForMenu(MenuStatus::MainMenu));
  openMap();
  expectSameView();
}

TEST_F(MapJourney, ALevelIsCentredAtOnceOnTheFirstShowAndByAGlideLater) {
  launchAtLevel(3);
  G_comMap->toBackground();  // Nothing to keep yet: the first show still centres.
  openMap();
  EXPECT_TRUE(isCentred(planet(3)));
  const double zoom = G_comMap->zoom();

  G_comMap->centerOnLevel(1);
  wait(LevelMap::CENTRE_TIME / 2);
  // Half way through the glide neither planet may be in the middle; a jump would have the target
  // there already.
  EXPECT_FALSE(isCentred(planet(1)));
  EXPECT_FALSE(isCentred(planet(3)));
  wait(LevelMap::CENTRE_TIME / 2);
  EXPECT_TRUE(isCentred(planet(1)));
  EXPECT_EQ(G_comMap->zoom(), zoom);
}

// Progress from the cloud can arrive while the store stands in front of the map.
TEST_F(MapJourney, ALevelUnlockedBehindTheStoreIsUnlockedWhenTheStoreCloses) {
  launchAtLevel(3);
  openMap();
  choose("wallet");
  ASSERT_TRUE(waitForMenu(MenuStatus::MenuFullStore));
  gameValues.levelUnlocked = 4;
  choose("close");
  waitForUnlock();
  EXPECT_EQ(gameValues.level, 4);
  EXPECT_TRUE(isCentred(planet(4)));
}

// What stands in front of the map leaves it as it was, unless the map is told to look again.
TEST_F(MapJourney, AMapBackFromTheBackgroundRefreshesOnlyWhenForced) {
  launch();
  openMap();
  EXPECT_TRUE(showsTextOf("map_story_mode_info1"));
  // The order matters: the unforced show must keep the outdated hint, which the forced one then
  // removes. The other way round it would be gone from the start.
  for (const bool isForced : {false, true}) {
    G_comMap->toBackground();
    wait(SETTLE_TIME);
    gameValues.levelUnlocked = 2;
    G_comMap->show(std::nullopt, isForced);
    wait(LevelMap::FADE_TIME);
    EXPECT_EQ(showsTextOf("map_story_mode_info1"), !isForced) << isForced;
  }
}

TEST_F(MapJourney, TheMapFadesOutInTheTimeItIsGivenAndTakesNoTouchMeanwhile) {
  launch();
  openMap();
  for (const double time : {LevelMap::FADE_TIME, 200.0}) {
    G_comMap->hide(time);
    EXPECT_FALSE(G_comMap->isEnabled());
    // Looks 50 ms before the end of the fade and 50 ms after it, so a map that ignored the given
    // time would fail on one side or the other.
    wait(time - 50);
    EXPECT_GT(G_comMap->group->alpha, 0) << time;
    wait(100);
    EXPECT_FALSE(G_comMap->group->isVisible) << time;

    G_comMap->show();
    wait(LevelMap::FADE_TIME);
  }
}

TEST_F(MapJourney, AFingerThatSlidesOffAPlanetPansAndChoosesNothing) {
  launchAtLevel(2);
  openMap();
  const Point start = placeOf(planet(2));
  touch("down", 1, start);
  // The first moves take the finger off the planet; the last, from 90 to 140, must reach the map
  // as a pan of 50, checked below with one unit to spare.
  for (const double down : {80, 90, 140}) touch("move", 1, start + Point{0, down});
  touch("up", 1, start + Point{0, 140});
  wait(SETTLE_TIME);
  EXPECT_FALSE(G_comLevelInfo->isVisible());
  EXPECT_GT(placeOf(planet(2)).y, start.y + 49);
}

TEST_F(MapJourney, APanelOpenedWhileTheMapFadesInStillHidesItAndStartsOneRun) {
  launchAtLevel(2);
  openMap();
  choose(planet(2));
  choose("close");
  // Short of the whole fade, so the press falls while the map is still coming back. The end of
  // that fade must not show the map again behind the panel.
  wait(100);
  run("press level.2");
  wait(SETTLE_TIME);
  EXPECT_FALSE(hasControl(planet(2)));

  choose("play");
  run("key back");
  ASSERT_TRUE(waitForPlay());
  EXPECT_FALSE(G_comMap->group->isVisible);
}

TEST_F(MapJourney, AtMostTwoFriendsStandBesideALevelAndTenOnTheMap) {
  launch();
  const MapLayout layout = loadMapLayout();
  std::vector<MapFriend> friends;
  // Levels 0 and 9999 have no place on the map and are passed over. Of the three friends on level
  // 3 two get a badge, levels 4 to 11 add eight, and the one on level 12 would be the eleventh.
  for (const int level : {0, 9999, 3, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
    friends.push_back({.id = "friend", .level = level});
  }
  const auto badges = makeRef<FriendBadges>();
  badges->addFacebookFriends(friends, layout, 1);

  ASSERT_EQ(badges->numChildren(), 10);
  const Point beside{68, 0};
  // Children count from 1. The first friend stands to the right of the planet and the second
  // opposite; the next level begins on the right again.
  EXPECT_EQ(badges->child(1)->position(), layout.levels[3] + beside);
  EXPECT_EQ(badges->child(2)->position(), layout.levels[3] - beside);
  EXPECT_EQ(badges->child(3)->position(), layout.levels[4] + beside);
}

TEST_F(MapJourney, TheLayoutEditorMovesAPlanetAndExportsTheResult) {
  launchAtLevel(2);
  openMap();
  EXPECT_FALSE(hasControl("editor.lock"));

  options.isDebug = true;
  restart();
  openMap();
  const Point start = placeOf(planet(2));
  // Releases the lock, so that a drag starting on a planet moves it and not the map; the second
  // press further down makes planets open their panel again.
  choose("editor.lock");
  drag(start, {0, -40});
  EXPECT_LT(support::distance(placeOf(planet(2)), start + Point{0, -40}), 1);

  choose("editor.export");
  EXPECT_EQ(takeOutputs(host::OutputKind::Mail).size(), 1U);
  const MapLayout exported = decodeMapLayout(
      Json::parse(files::read(files::pathFor("map.json", files::Directory::Temporary)).value()));
  const MapLayout shipped = loadMapLayout();
  // The layout is kept in map units, so the 40 units dragged on the screen are divided by the
  // zoom.
  EXPECT_NEAR(exported.levels[2].y, shipped.levels[2].y - 40 / G_comMap->zoom(), 0.5);
  EXPECT_EQ(exported.levels[1], shipped.levels[1]);

  choose("editor.lock");
  choose(planet(2));
  EXPECT_TRUE(G_comLevelInfo->isVisible());
}

}  // namespace
