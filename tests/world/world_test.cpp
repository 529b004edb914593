// The world by itself, in a bare scene and without the frame loop of play.
#include "core/config.h"
#include "core/global_settings.h"
#include "core/log.h"
#include "core/support/geometry.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "state/record_codec.h"
#include "state/records.h"
#include "support/engine_fixture.h"
#include "world/bonus.h"
#include "world/generator.h"
#include "world/level_definitions.h"
#include "world/map_icon.h"
#include "world/scene.h"
#include "world/sim.h"

namespace {

// The fixture builds new groups for each test, so the first planet added has id 1 and is
// planetGroup->at(1), the second has id 2, and so on. The tests rely on this when they name
// planets by number.
class WorldTest : public EngineTest {
 protected:
  WorldTest() {
    resetRecords();
    configure();
    G_log = makeRef<Log>();
    loadGlobalSettings();
    init_globalSettings();
    sprites::load();
    initLevelParams();
    megaHackGroup = display::newGroup();
    worldGroup = display::newGroup();
    effectGroup = display::newGroup();
    screenEffectsGroup = display::newGroup();
    glowGroup = makeRef<GroupOf<PlanetGlow>>();
    planetGroup = makeRef<GroupOf<Planet>>();
    bonusGroup = makeRef<GroupOf<Bonus>>();
    player = playerClass::init_Player();
  }

  // Radius and speed are overwritten whatever the caller passes, which gives the distances in
  // these tests a fixed basis. A test that needs another radius calls planetClass::create itself.
  static Ref<Planet> addPlanet(PlanetParams params = {}) {
    params.radius = 50;
    params.rot_speed = 4;
    return planetClass::create(params);
  }

  // The path search is spread over many calls. Its results, such as pathJump, are read only after
  // it has become inactive.
  static void finishSearch() {
    while (simClass::isSimActive()) simClass::runSimulation();
  }

  // The rotation starts one planet step short of the heading, because updatePlayerOnPlanet runs
  // before the jump and is expected to add that step. For a heading of 10 and a speed of 4 it is
  // set to 6.
  static void jumpFrom(const Planet& planet, double heading) {
    player->isOnPlanet = planet.planet_id;
    player->rotation = heading - planet.rot_speed;
    playerClass::updatePlayerOnPlanet();
    playerClass::jump();
  }
};

TEST_F(WorldTest, AJumpNearAFoundPathCollectsItsStarsAndLands) {
  const auto start = addPlanet();
  addPlanet({.centre = {150, -130}});
  const auto target = addPlanet({.centre = {0, -290}});
  // The link has to exist before the search is set up, and it skips the planet with id 2, which
  // stands beside the route.
  start->planet_id_next = target->planet_id;
  simClass::setupSimulation(start->planet_id, -10, 10);
  finishSearch();
  ASSERT_TRUE(start->pathJump);
  ASSERT_GT(target->pathBonusesCount, 1);

  // The jump is 1.9 off the angle that was found, so the test covers the tolerance around a path
  // and not only the path itself.
  jumpFrom(*start, start->pathJump->angle + 1.9);
  int starsMet = 0;
  // The limit of 100 makes a flight that never ends fail the expectations below instead of hanging
  // the test. The loop also ends as soon as the motion is no longer FreeFlight.
  for (int pair = 0; pair < 100 && player->collisionStart == Motion::FreeFlight; ++pair) {
    simClass::applyGravityOnObject(*player);
    if (!playerClass::updatePlayer()) playerClass::smallUpdatePlayer();
    bonusGroup->forEach([&](const Bonus& star) {
      // A star counts only when it lies exactly on the player, give or take rounding. One that
      // stayed at its place beside the flight would be missed, since the jump is off the path.
      if (support::distance(star.position(), player->position()) < 1e-6) ++starsMet;
    });
  }
  // The second phase brings the steered player down to the planet, with the same kind of limit on
  // its length.
  for (int frame = 0; frame < 100 && player->collisionStart == Motion::Steered; ++frame) {
    simClass::applySavingOnObject(*player);
    playerClass::updatePlayer();
  }
  EXPECT_EQ(starsMet, target->pathBonusesCount);
  EXPECT_EQ(player->isOnPlanet, target->planet_id);
}

TEST_F(WorldTest, ASunThatNoJumpGetsPastIsRemovedAndTheLinkKept) {
  const auto start = addPlanet();
  addPlanet(
      {.centre = {90, -150}, .behaviour = Behaviour::Sun, .skin = PlanetSkin::Sun, .gravSide = 1});
  const auto target = addPlanet({.centre = {0, -290}});
  start->planet_id_next = target->planet_id;
  // The target lies straight up, near heading 0, but the search may only try headings from 170 to
  // 190. No jump can succeed, which forces the search to give up on the sun.
  simClass::setupSimulation(start->planet_id, 170, 190);
  finishSearch();
  EXPECT_FALSE(start->pathJump);
  // The sun had id 2 and the target id 3. With the sun gone the ids close up, so the target
  // becomes 2 and the link of the start planet has to follow it.
  EXPECT_EQ(planetGroup->at(start->planet_id_next), target.get());
  EXPECT_EQ(target->planet_id, 2);
}

TEST_F(WorldTest, NearMissesAndBlackHolesTakeOverAtTheirDistances) {
  const auto start = addPlanet();
  addPlanet({.centre = {500, 0},
             .behaviour = Behaviour::BlackHole,
             .skin = PlanetSkin::BlackHole,
             .gravSide = 1});
  start->planet_id_next = addPlanet({.centre = {1000, 0}})->planet_id;
  // The gap is measured from the edge of the planet to the edge of the player. The start planet
  // does not take over even at 1, the black hole does so between 100.1 and 99.9, and the linked
  // planet between 9.1 and 8.9.
  const struct {
    int planet;
    double gap;
    int steeredTo;
  } cases[] = {{1, 1, 0}, {2, 100.1, 0}, {2, 99.9, 2}, {3, 9.1, 0}, {3, 8.9, 3}};
  for (const auto& test : cases) {
    // Without this reset, a planet that took over in one case would still be set in the next.
    gameValues.savingPlanet = 0;
    player->setPosition({planetGroup->at(test.planet)->x, 50 + Player::radius + test.gap});
    playerClass::updatePlayer();
    EXPECT_EQ(gameValues.savingPlanet, test.steeredTo) << test.planet << " at " << test.gap;
  }
}

TEST_F(WorldTest, AForceOutPlanetCountsOnlyInPlayAndIsRearmedByAJump) {
  const auto planet = addPlanet({.behaviour = Behaviour::ForceOut, .skin = PlanetSkin::ForceOut});
  // Runs the planet for some frames and returns the last character of its digit's sequence, which
  // is the digit shown.
  const auto digitAfter = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) planet->update();
    return planet->digit->sequence().back();
  };
  player->isOnPlanet = planet->planet_id;
  setScreen(MenuStatus::DeadMenu);
  // At 50 frames a digit, 400 frames would use up all of them, so a count that ran in this menu
  // could not go unnoticed.
  EXPECT_EQ(digitAfter(400), '6');
  setScreen(MenuStatus::Playing);
  EXPECT_EQ(digitAfter(49), '6');
  EXPECT_EQ(digitAfter(1), '5');
  // 50 frames have passed in play, and these make it 299. The digit changes at 100, 150, 200 and
  // 250, which leaves '1', one frame before the next change.
  EXPECT_EQ(digitAfter(249), '1');
  // The jump restores the full count and also the 50 frames of the first digit, as the next two
  // checks show.
  planetClass::resetPlanetOfJump();
  EXPECT_EQ(digitAfter(49), '6');
  EXPECT_EQ(digitAfter(1), '5');
}

TEST_F(WorldTest, AnUnbalancedPlanetIsSlowAndFastInTurn) {
  const auto planet = addPlanet({.behaviour = Behaviour::Unbalanced, .skin = PlanetSkin::Time});
  gameValues.frame = false;
  for (int change = 0; change < 20; ++change) {
    const double before = planet->rot_speed;
    // The speed has to change within 56 updates. If it does not, it keeps the value of the
    // previous turn and falls outside the range expected below.
    for (int frame = 0; frame <= 55 && planet->rot_speed == before; ++frame) planet->update();
    // The slow turns come first, at 0.67 to 0.92 of the original speed. The fast ones lie between
    // 1.07 and 1.32, so the two ranges do not overlap.
    EXPECT_NEAR(planet->rot_speed / planet->originalRotSpeed, change % 2 ? 1.195 : 0.795, 0.125);
  }
}

TEST_F(WorldTest, AMovingPlanetTakesItsGlowAndItsFlagAlong) {
  const auto planet = addPlanet({.object = PlanetObject::FlagPole, .moving = true});
  gameValues.approximateTimer = 2;
  planet->update();
  // The position follows from the timer alone and not from the previous position, so a single
  // update is enough to check it. No centre is given, hence no offset in the formula.
  EXPECT_DOUBLE_EQ(planet->x, planet->amplitudeX * std::cos(2 * planet->frequencyX));
  EXPECT_DOUBLE_EQ(planet->y, planet->amplitudeY * std::sin(2 * planet->frequencyY));
  EXPECT_EQ(support::distance(planet->glow->position(), planet->position()), 0);
  EXPECT_EQ(support::distance(planet->planetObjectGroup->position(), planet->position()), 0);
}

TEST_F(WorldTest, APassedPlanetThatIsResetHasItsObjectWhereItStood) {
  const auto planet = addPlanet({.object = PlanetObject::FlagPole});
  const Point stood = planet->objectSprite->localToContent();
  // The player is moved to another planet first, so that the one being hidden is a planet already
  // passed.
  player->isOnPlanet = addPlanet({.centre = {0, -300}})->planet_id;
  planetClass::hide(*planet);
  // The steps let the hiding animation move things before the reset has to undo it.
  for (int frame = 0; frame < 30; ++frame) step();
  planetClass::reset(*planet, /*visible=*/true);
  step();
  EXPECT_EQ(support::distance(planet->objectSprite->localToContent(), stood), 0);
}

TEST_F(WorldTest, APassedPlanetCarriesWhatStandsOnItWhileItGrowsAway) {
  // The planet is created directly, because addPlanet would replace the radius of 30 by 50.
  const auto planet =
      planetClass::create({.radius = 30, .rot_speed = 4, .object = PlanetObject::Well});
  planetClass::reset(*planet, /*visible=*/true);
  // Dividing by the scale gives the distance in the planet's own units. An object 30 away at scale
  // 1 and 60 away at scale 2 yields 30 both times, so the value stays constant only if the object
  // grows with its planet.
  const auto standsOut = [&] {
    return support::distance(planet->objectSprite->localToContent(), planet->localToContent()) /
           planet->xScale;
  };
  const double before = standsOut();
  player->isOnPlanet = addPlanet({.centre = {0, -300}})->planet_id;
  planetClass::hide(*planet);
  for (int frame = 0; frame < 30; ++frame) {
    step();
    EXPECT_NEAR(standsOut(), before, 1e-9);
  }
}

TEST_F(WorldTest, ASunrisePlanetLightsUpForItsVisitorAndDimsAfterwards) {
  const auto planet = addPlanet({.behaviour = Behaviour::Sunrise, .skin = PlanetSkin::Sunrise});
  planetClass::show(*planet);
  player->isOnPlanet = planet->planet_id;
  planet->update();
  // One update with the visitor present adds 0.08 of light. After the visitor has left, one update
  // keeps 95 percent of it, which is 0.076.
  EXPECT_DOUBLE_EQ(planet->dawnLight->alpha, 0.08);
  player->isOnPlanet = 0;
  planet->update();
  EXPECT_DOUBLE_EQ(planet->dawnLight->alpha, 0.08 * 0.95);
}

TEST_F(WorldTest, AnInvisiblePlanetStaysFaintEvenWhileItIsRevealed) {
  const auto planet = addPlanet({.behaviour = Behaviour::Invisible, .skin = PlanetSkin::Invisible});
  planetClass::show(*planet);
  // The timer is advanced by hand, 150 times a thirtieth, so the samples cover 5 units of it. Each
  // alpha is read after both the update and the step, so a reveal that overrode the faint value
  // would show up in the extremes.
  std::vector<double> alphas;
  for (int frame = 0; frame < 150; ++frame) {
    gameValues.approximateTimer += 1.0 / 30;
    planet->update();
    step();
    alphas.push_back(planet->alpha);
  }
  EXPECT_NEAR(std::ranges::min(alphas), 0.05, 0.001);
  EXPECT_NEAR(std::ranges::max(alphas), 0.25, 0.001);
}

TEST_F(WorldTest, ABlackHoleDrawsInFreeStarsButNotRings) {
  const auto planet = addPlanet({.centre = {0, 150}, .ring = BonusRing{1}});
  const auto star = bonusClass::createBonus(*planet, {110, 0}, BonusKind::Star);
  planetClass::show(*addPlanet(
      {.behaviour = Behaviour::BlackHole, .skin = PlanetSkin::BlackHole, .gravSide = 1}));
  // The ring's bonus gets the same state as the free star, so its state cannot be the reason why
  // it stays.
  bonusGroup->forEach([](Bonus& bonus) { bonus.state = BonusState::Collectable; });
  // The pull after n frames adds up to 0.0025 * n * (n + 1). That is 9.765 for 62 frames and 10.08
  // for 63, so the ten units are covered in frame 63 and the star is gone in frame 64.
  int frames = 0;
  for (; frames < 100 && star->isInWorld(); ++frames) bonusGroup->forEach(bonusClass::update);
  EXPECT_EQ(frames, 64);  // Ten units at 0.005 more in each frame, and one frame to notice.
  // The planet made its ring before the star was created, so the first bonus in the group belongs
  // to the ring.
  EXPECT_TRUE(bonusGroup->at(1)->isInWorld());
}

TEST_F(WorldTest, PartsComeAtHalfTheirChanceAndNeverMoreThanASet) {
  Level& level = levelParams.levels[1];
  level.saving_pct = 2;  // Certain from the second roll on, though not right after a part.
  level.magnet_pct = 0;
  // One part is already held, so two more in the world complete the set and the count has to stop
  // there.
  gameValues.saving = 1;
  addPlanet()->angle = 0;
  std::string partsInWorld;
  for (int hop = 0; hop < 6; ++hop) {
    generator::generatePlanetStory(generator::Parts::Allowed);
    partsInWorld += std::to_string(gameValues.savingIngame);
  }
  // The first roll fails, the second gives a part, the third comes right after a part and gives
  // none, and the fourth gives the second part. The last two hops add nothing, because the set is
  // full.
  EXPECT_EQ(partsInWorld, "011222");
}

TEST_F(WorldTest, AnEndlessRunOpensCalmlyAndGrowsLargePlanetsOnlyLate) {
  levelParams.infinity.gravitron_pct = 1;
  // Random second planets are switched off, so the extra planet counted below cannot come from
  // them.
  gameParams.secondPlanetPct = 0;
  addPlanet()->angle = 0;
  for (int hop = 0; hop < 4; ++hop) generator::generatePlanetInfinity(generator::Parts::Forbidden);
  // One planet was there at the start, so the four hops made five between them. The fifth planet
  // in the group has to be a gravitron.
  EXPECT_EQ(planetGroup->numChildren(), 6);
  EXPECT_TRUE(planetGroup->at(5)->isGravitron());

  levelParams.infinity.gravitron_pct = 0;
  // Both ends of the run get the same values, so a difference between the distances 60 and 61
  // cannot come from blending one into the other.
  levelParams.infinity.distanceZero = levelParams.infinity.distanceMax = {4, 4, 30, 50, 200, 200};
  const auto largestAt = [](double distance) {
    gameValues.distance = distance;
    double largest = 0;
    for (int hop = 0; hop < 300; ++hop) {
      generator::generatePlanetInfinity(generator::Parts::Forbidden);
      largest = std::max(largest, planetGroup->at(planetGroup->numChildren())->radius);
      // The oldest planet goes whenever a new one comes, so the group keeps its size over the 300
      // hops.
      planetClass::destroy(*planetGroup->at(1));
    }
    return largest;
  };
  // Up to a distance of 60 no radius exceeds 50. At 61 the largest of 300 planets has to lie
  // between 60 and 70.
  EXPECT_LE(largestAt(60), 50);
  EXPECT_NEAR(largestAt(61), 65, 5);
}

TEST_F(WorldTest, ALongChainOfPlanetsLeavesNothingBehind) {
  gameValues.levelSelected = levelParams.levels.size() - 1;
  // The count is taken before the first planet exists, because in the end even that one is
  // destroyed.
  const int nodesBefore = display::liveNodeCount();
  addPlanet()->angle = 0;
  for (int hop = 0; hop < 300; ++hop) {
    gameValues.distance = hop;
    generator::generatePlanetStory(generator::Parts::Allowed);
    // The search is finished within the hop, so none is under way when planets are destroyed
    // below.
    finishSearch();
    planetClass::show(*planetGroup->at(planetGroup->numChildren()));
    step();
    while (planetGroup->numChildren() > 4) planetClass::destroy(*planetGroup->at(1));
  }
  while (planetGroup->numChildren() > 0) planetClass::destroy(*planetGroup->at(1));
  step();
  EXPECT_EQ(display::liveNodeCount(), nodesBefore);
  EXPECT_EQ(transition::count(), 0);
  // The parts and magnets that were never collected have to be taken off the counts together with
  // their planets.
  EXPECT_EQ(gameValues.savingIngame, 0);
  EXPECT_EQ(gameValues.magnetIngame, 0);
}

TEST_F(WorldTest, SavedPlanetsAndBonusesComeBack) {
  addPlanet({.object = PlanetObject::FlagPole, .moving = true, .ring = BonusRing{7}});
  planetGroup->at(1)->state = PlanetState::Target;
  planetClass::show(*planetGroup->at(1));
  const double amplitude = planetGroup->at(1)->amplitudeX;
  bonusGroup->at(2)->state = BonusState::Collectable;  // Half-way through its fade.
  bonusGroup->at(2)->alpha = 0.5;
  planetClass::savePlanetsTable();
  bonusClass::saveBonusTable();
  // The save table counts from 0 and the group from 1, so entry 1 belongs to the second bonus.
  EXPECT_EQ(bonusSaveTable.at(1).alpha, 0.5);
  planetClass::destroy(*planetGroup->at(1));

  planetClass::restorePlanetsTable();
  bonusClass::restoreBonusTable();
  // The reference is taken only after restoring, since the planet that was saved has been
  // destroyed.
  Planet& planet = *planetGroup->at(1);
  EXPECT_TRUE(planet.isVisible);
  EXPECT_EQ(planet.rot_speed, 2);
  EXPECT_EQ(planet.amplitudeX, amplitude);
  EXPECT_FALSE(planet.usedObjectSprite->isVisible);
  ASSERT_EQ(bonusGroup->numChildren(), 7);
  EXPECT_EQ(bonusGroup->at(1)->onPlanetRotation, 52);
  EXPECT_EQ(bonusGroup->at(1)->state, BonusState::Collectable);
  // The alpha of 0.5 was saved as it stood, yet the bonus comes back fully visible and not stuck
  // in the middle of its fade.
  EXPECT_EQ(bonusGroup->at(2)->alpha, 1);
  EXPECT_TRUE(planetClass::hide(planet));
}

TEST_F(WorldTest, TheSaveTellsAStillPlanetFromAMovingOneAndReadsSavesThatDoNot) {
  addPlanet();
  addPlanet({.moving = true});
  planetClass::savePlanetsTable();
  Json saved = record::write(planetSaveTable);
  EXPECT_EQ(saved[0]["moving"], false);
  EXPECT_FALSE(saved[0].contains("amplitudeX"));
  EXPECT_EQ(saved[1]["moving"], true);
  EXPECT_EQ(saved[1]["amplitudeX"], planetSaveTable[1].amplitudeX);

  // Without this member the entry of the still planet has no amplitudeX either, and it must still
  // be read as a planet that does not move.
  saved[0].erase("moving");
  std::vector<SavedPlanet> read;
  ASSERT_TRUE(record::read(saved, read));
  EXPECT_FALSE(read[0].moving);
  EXPECT_EQ(read[1].amplitudeX, planetSaveTable[1].amplitudeX);
}

TEST_F(WorldTest, EachLevelsIconKeepsItsDirectionOfSpin) {
  std::string signs;
  for (int level = 1; level <= 10; ++level) {
    signs += planetClass::createMapIcon(level, false)->rot_speed > 0 ? '+' : '-';
  }
  // The signs stand for levels 1 to 10 in order, so level 1 spins in the positive direction and
  // level 2 in the negative one.
  EXPECT_EQ(signs, "+-+++--++-");
}

}  // namespace
