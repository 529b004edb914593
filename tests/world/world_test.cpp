// The world by itself, in a bare scene and without the frame loop of play.
#include "core/config.h"
#include "core/global_settings.h"
#include "core/log.h"
#include "core/support/geometry.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "support/engine_fixture.h"
#include "world/bonus.h"
#include "world/generator.h"
#include "world/level_definitions.h"
#include "world/map_icon.h"
#include "world/scene.h"
#include "world/sim.h"

namespace {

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

  static Ref<Planet> addPlanet(PlanetParams params = {}) {
    params.radius = 50;
    params.rot_speed = 4;
    return planetClass::create(params);
  }

  static void finishSearch() {
    while (simClass::isSimActive()) simClass::runSimulation();
  }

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
  start->planet_id_next = target->planet_id;
  simClass::setupSimulation(start->planet_id, -10, 10);
  finishSearch();
  ASSERT_TRUE(start->pathJump);
  ASSERT_GT(target->pathBonusesCount, 1);

  jumpFrom(*start, start->pathJump->angle + 1.9);
  int starsMet = 0;
  for (int pair = 0; pair < 100 && player->collisionStart == Motion::FreeFlight; ++pair) {
    simClass::applyGravityOnObject(*player);
    if (!playerClass::updatePlayer()) playerClass::smallUpdatePlayer();
    bonusGroup->forEach([&](const Bonus& star) {
      if (support::distance(star.position(), player->position()) < 1e-6) ++starsMet;
    });
  }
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
  simClass::setupSimulation(start->planet_id, 170, 190);
  finishSearch();
  EXPECT_FALSE(start->pathJump);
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
  const struct {
    int planet;
    double gap;
    int steeredTo;
  } cases[] = {{1, 1, 0}, {2, 100.1, 0}, {2, 99.9, 2}, {3, 9.1, 0}, {3, 8.9, 3}};
  for (const auto& test : cases) {
    gameValues.savingPlanet = 0;
    player->setPosition({planetGroup->at(test.planet)->x, 50 + Player::radius + test.gap});
    playerClass::updatePlayer();
    EXPECT_EQ(gameValues.savingPlanet, test.steeredTo) << test.planet << " at " << test.gap;
  }
}

TEST_F(WorldTest, AForceOutPlanetCountsOnlyInPlayAndIsRearmedByAJump) {
  const auto planet = addPlanet({.behaviour = Behaviour::ForceOut, .skin = PlanetSkin::ForceOut});
  const auto digitAfter = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) planet->update();
    return planet->digit->sequence().back();
  };
  player->isOnPlanet = planet->planet_id;
  setScreen(MenuStatus::DeadMenu);
  EXPECT_EQ(digitAfter(400), '6');
  setScreen(MenuStatus::Playing);
  EXPECT_EQ(digitAfter(49), '6');
  EXPECT_EQ(digitAfter(1), '5');
  EXPECT_EQ(digitAfter(249), '1');
  planetClass::resetPlanetOfJump();
  EXPECT_EQ(digitAfter(49), '6');
  EXPECT_EQ(digitAfter(1), '5');
}

TEST_F(WorldTest, AnUnbalancedPlanetIsSlowAndFastInTurn) {
  const auto planet = addPlanet({.behaviour = Behaviour::Unbalanced, .skin = PlanetSkin::Time});
  gameValues.frame = false;
  for (int change = 0; change < 20; ++change) {
    const double before = planet->rot_speed;
    for (int frame = 0; frame <= 55 && planet->rot_speed == before; ++frame) planet->update();
    EXPECT_NEAR(planet->rot_speed / planet->originalRotSpeed, change % 2 ? 1.195 : 0.795, 0.125);
  }
}

TEST_F(WorldTest, ALongChainOfPlanetsLeavesNothingBehind) {
  gameValues.levelSelected = 73;
  const int nodesBefore = display::liveNodeCount();
  addPlanet()->angle = 0;
  for (int hop = 0; hop < 300; ++hop) {
    gameValues.distance = hop;
    generator::generatePlanetStory(generator::Parts::Allowed);
    finishSearch();
    planetClass::show(*planetGroup->at(planetGroup->numChildren()));
    step();
    while (planetGroup->numChildren() > 4) planetClass::destroy(*planetGroup->at(1));
  }
  while (planetGroup->numChildren() > 0) planetClass::destroy(*planetGroup->at(1));
  step();
  EXPECT_EQ(display::liveNodeCount(), nodesBefore);
  EXPECT_EQ(transition::count(), 0);
  EXPECT_EQ(gameValues.savingIngame, 0);
  EXPECT_EQ(gameValues.magnetIngame, 0);
}

TEST_F(WorldTest, SavedPlanetsAndBonusesComeBack) {
  addPlanet({.object = PlanetObject::FlagPole, .moving = true, .ring = BonusRing{7}});
  planetGroup->at(1)->state = PlanetState::Target;
  planetClass::show(*planetGroup->at(1));
  const double amplitude = planetGroup->at(1)->amplitudeX;
  planetClass::savePlanetsTable();
  bonusClass::saveBonusTable();
  planetClass::destroy(*planetGroup->at(1));

  planetClass::restorePlanetsTable();
  bonusClass::restoreBonusTable();
  Planet& planet = *planetGroup->at(1);
  EXPECT_TRUE(planet.isVisible);
  EXPECT_EQ(planet.rot_speed, 2);
  EXPECT_EQ(planet.amplitudeX, amplitude);
  EXPECT_FALSE(planet.usedObjectSprite->isVisible);
  ASSERT_EQ(bonusGroup->numChildren(), 7);
  EXPECT_EQ(bonusGroup->at(1)->onPlanetRotation, 52);
  EXPECT_EQ(bonusGroup->at(1)->state, BonusState::Collectable);
  EXPECT_TRUE(planetClass::hide(planet));
}

TEST_F(WorldTest, EachLevelsIconKeepsItsDirectionOfSpin) {
  std::string signs;
  for (int level = 1; level <= 10; ++level) {
    signs += planetClass::createMapIcon(level, false)->rot_speed > 0 ? '+' : '-';
  }
  EXPECT_EQ(signs, "+-+++--++-");
}

}  // namespace
