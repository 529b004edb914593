// The world inside the running game: its frame loop, its physics and its saves.
#include "core/support/geometry.h"
#include "platform/physics/physics.h"
#include "support/journey.h"
#include "world/bonus.h"
#include "world/comet.h"
#include "world/level_definitions.h"
#include "world/scene.h"
#include "world/sim.h"

namespace {

const PlanetKind PLAIN{.skin = {PlanetSkin::Grass, PlanetSkin::Rock}};
const PlanetKind FORCE_OUT{Behaviour::ForceOut, {PlanetSkin::ForceOut}};
const PlanetKind SUN{Behaviour::Sun, {PlanetSkin::Sun}};
const PlanetKind BLACK_HOLE{Behaviour::BlackHole, {PlanetSkin::BlackHole}};

constexpr double FRAME = 1000.0 / host::FRAMES_PER_SECOND;

// Each test starts in a run of level 1 and then, through `startAmong` or `reach`, swaps it for a
// run among planets of its choosing. Taps start the jumps, while positions, timers and counters
// are written directly to bring about the case in question.
class InPlayTest : public Journey {
 protected:
  void SetUp() override { launchIntoLevel(1); }

  static bool isReadyToJump() {
    return isPlaying() && game::isGameActive() && player->isStanding() &&
           !gameValues.cameraMoving && !simClass::isSimActive();
  }

  // Planet ids serve as positions in the group, counted from 1. Where a gravitron stands in the
  // way it is the planet at `planet_id + 1`, and `planet_id_next` leads past it.
  static Planet& target() { return *planetGroup->at(player->currentPlanet().planet_id_next); }
  static Planet& hazard() { return *planetGroup->at(player->currentPlanet().planet_id + 1); }

  // Starts again among planets of one size, with nothing left to the level's tuning.
  void startAmong(const PlanetKind& kind, const std::optional<PlanetKind>& gravitron = {}) {
    constexpr StepRanges RANGES{4, 4, 50, 50, 220, 220};
    // The cast assigns only the `Generation` part and leaves the rest of the level as it was. Both
    // distances get the same ranges, so the planets do not change along the way.
    static_cast<Generation&>(levelParams.levels[1]) = {.planet_kind = {kind},
                                                       .grav_kind = {gravitron.value_or(SUN)},
                                                       .gravitron_pct = gravitron ? 1.0 : 0.0,
                                                       .distanceZero = RANGES,
                                                       .distanceMax = RANGES};
    gameParams.secondPlanetPct = 0;
    game::removeListeners();
    game::startGame();
    ASSERT_TRUE(waitUntil(isReadyToJump));
  }

  // Ends on a planet whose jump leads past the gravitron; the search gives a few of them up.
  void reach(const PlanetKind& gravitron) {
    startAmong(PLAIN, gravitron);
    for (int hops = 0; hops < 10 && !hazard().isGravitron(); ++hops) hop();
    ASSERT_TRUE(hazard().isGravitron());
  }

  // Taps a degree beside the path of stars, or straight at a target that has none.
  void jump() {
    const Planet& planet = player->currentPlanet();
    // The character is turned and moved at once instead of waiting for the planet to carry it
    // round. The position must follow from the new rotation, or the character would stand at one
    // angle and face another.
    player->rotation = planet.pathJump ? planet.pathJump->angle + 1
                                       : support::angle(planet.position(), target().position());
    player->setPosition(planet.position() + Player::standingOffset(planet, player->rotation));
    tap({160, 300});
    ASSERT_TRUE(player->isFlying());
  }

  void hop() {
    jump();
    ASSERT_TRUE(waitUntil(isReadyToJump));
  }

  void fallIntoHazard() {
    jump();
    // The character, already in flight, is set down without speed one radius from the hazard's
    // centre, where the two touch. This needs `reach` first, so that the hazard is a gravitron.
    player->setPosition(hazard().position() + Point{0, hazard().radius});
    player->setSpeed({});
    gameValues.frame = true;  // The other half-frame would ask whether this is on the screen.
  }

  int framesUntil(const std::function<bool()>& condition) {
    // The condition is checked once before the first step, and each check adds one. Starting at -1
    // makes the result the number of steps: 0 if it held at once, 300 if it first held after 300
    // steps.
    int frames = -1;
    EXPECT_TRUE(waitUntil([&] { return ++frames, condition(); }));
    return frames;
  }

  static Ref<Bonus> layBonus(BonusKind kind, Point offsetFromPlayer) {
    const auto bonus = bonusClass::createBonus(player->currentPlanet(),
                                               player->position() + offsetFromPlayer, kind);
    bonus->state = BonusState::Collectable;
    return bonus;
  }

  // The head, then the sensor that trails it.
  static std::vector<Ref<Node>> cometSensors() {
    // This is a copy of the list, so the erasing below leaves the group itself alone.
    std::vector<Ref<Node>> sensors = effectGroup->children();
    std::erase_if(sensors, [](const Ref<Node>& node) { return !comet::isSensor(*node); });
    return sensors;
  }
};

TEST_F(InPlayTest, ATapNearTheFoundPathTakesEveryStarAndLandsOnTheTarget) {
  for (const std::optional<PlanetKind>& gravitron : {std::optional<PlanetKind>{}, {SUN}}) {
    startAmong(PLAIN, gravitron);
    hop();
    int paths = 0;
    for (int hops = 0; hops < 5; ++hops) {
      // Noted before the hop, because afterwards `target()` means the planet after it.
      const Ref<Planet> aim = &target();
      paths += player->currentPlanet().pathJump.has_value();
      hop();
      ASSERT_EQ(&player->currentPlanet(), aim.get());
    }
    EXPECT_GT(paths, 0);
    EXPECT_EQ(gameValues.chainDone, paths);
  }
}

TEST_F(InPlayTest, RingsAndPathsPayMoreInARowAndTenStarsMakeABigChain) {
  startAmong(PLAIN);
  Planet& planet = player->currentPlanet();
  const auto pointsForLastOf = [&](int count, bool isRing) {
    // Points may still wait in `scoreToAdd`, so the sum is compared. The counter below is set to
    // 1, which makes the star laid next the one that completes its ring or path.
    const double before = gameValues.score + gameValues.scoreToAdd;
    (isRing ? planet.planetBonuses : planet.pathBonuses) = 1;
    planet.pathBonusesCount = count;
    layBonus(BonusKind::Star, {})->onPlanet = isRing;
    bonusClass::takeBonus(*bonusGroup->at(bonusGroup->numChildren()));
    return gameValues.score + gameValues.scoreToAdd - before;
  };
  EXPECT_EQ(pointsForLastOf(6, /*isRing=*/true), 10 + 50);
  EXPECT_EQ(pointsForLastOf(6, /*isRing=*/true), 10 + 60);
  // Every star pays 10. The first path adds 10 and the second in a row 30; ten stars, but not
  // nine, bring 100 more.
  EXPECT_EQ(pointsForLastOf(9, /*isRing=*/false), 10 + 10);
  EXPECT_EQ(pointsForLastOf(10, /*isRing=*/false), 10 + 30 + 100);
}

TEST_F(InPlayTest, AForceOutPlanetThrowsTheCharacterOffInItsThreeHundredthFrame) {
  startAmong(FORCE_OUT);
  jump();
  // Waiting for `isReadyToJump` here would use up some of the 300 frames, which are counted from
  // the landing.
  ASSERT_TRUE(waitUntil([] { return player->isStanding(); }));
  const int planets = planetGroup->numChildren();
  EXPECT_EQ(framesUntil([] { return player->isFlying(); }), 300);
  EXPECT_EQ(planetGroup->numChildren(), planets + 1);
}

TEST_F(InPlayTest, ASunEndsTheRunUnlessTheSavingStarIsArmed) {
  reach(SUN);
  gameValues.saving = SAVING_ARMED;
  fallIntoHazard();
  ASSERT_TRUE(waitUntil([] { return gameValues.saving == SAVING_IN_USE; }, 100));
  const Ref<Planet> aim = &target();
  ASSERT_TRUE(waitUntil(isReadyToJump));
  EXPECT_EQ(&player->currentPlanet(), aim.get());
  EXPECT_EQ(gameValues.saving, 0);

  reach(SUN);
  // One short of armed, the star gives no protection.
  gameValues.saving = SAVING_ARMED - 1;
  fallIntoHazard();
  ASSERT_TRUE(waitUntil([] { return !isPlaying(); }, 100));
  EXPECT_EQ(gameValues.deathCause, DeathCause::Sun);
}

TEST_F(InPlayTest, ABlackHoleStepsTheWorldBackAndReleasesTheParts) {
  reach(BLACK_HOLE);
  const Ref<Planet> jumpedFrom = &player->currentPlanet();
  // Parts of both kinds are laid on the target and marked as being in the game, so that the step
  // back has something to remove and counters to clear.
  bonusClass::createPlanetBonus(target(), {1, BonusKind::Magnet});
  bonusClass::createPlanetBonus(target(), {1, BonusKind::Saving});
  gameValues.magnetIngame = gameValues.savingIngame = 1;
  fallIntoHazard();
  ASSERT_TRUE(waitUntil([] { return player->collisionStart == Motion::Swallowed; }, 500));

  EXPECT_NEAR(framesUntil([] { return player->isStanding(); }) * FRAME, 550, 2.5 * FRAME);
  // The world has gone back one planet, so the one that the character jumped from is ahead of it
  // again.
  EXPECT_EQ(&target(), jumpedFrom.get());
  EXPECT_EQ(planetGroup->at(planetGroup->numChildren())->state, PlanetState::NextToShow);
  EXPECT_EQ(bonusGroup->numChildren(), 0);
  EXPECT_EQ(gameValues.magnetIngame + gameValues.savingIngame + gameValues.blackhole, 0);

  // Counted from the landing above, not from the moment the character was swallowed.
  EXPECT_NEAR(framesUntil([] { return worldGroup->isVisible; }) * FRAME, 750, 2.5 * FRAME);
  wait(800);
  EXPECT_EQ(player->alpha, 1);
  EXPECT_EQ(player->xScale, 1);
  hop();
  EXPECT_EQ(&player->currentPlanet(), jumpedFrom.get());
  EXPECT_TRUE(target().isVisible);
}

TEST_F(InPlayTest, ARunStartedDuringATeleportIsNotSteppedBack) {
  reach(BLACK_HOLE);
  fallIntoHazard();
  ASSERT_TRUE(waitUntil([] { return !worldGroup->isVisible; }, 500));
  startAmong(PLAIN);
  // Longer than the 550 and 750 milliseconds of a whole teleport, so a step back left over from
  // the old run would have shown by now.
  wait(2000);
  EXPECT_TRUE(worldGroup->isVisible);
  EXPECT_EQ(target().planetBonuses, 4);
}

TEST_F(InPlayTest, ARunSavedInsideABlackHoleComesBackOnThePlanetBefore) {
  reach(BLACK_HOLE);
  // The restart builds the planets anew, so places are compared afterwards and not objects.
  const Point jumpedFrom = player->currentPlanet().restingCentre();
  fallIntoHazard();
  ASSERT_TRUE(waitUntil([] { return !worldGroup->isVisible; }, 500));
  restart();
  choose("resume");
  ASSERT_TRUE(waitUntil(isReadyToJump));
  EXPECT_EQ(player->alpha, 1);
  EXPECT_TRUE(target().isVisible);
  hop();
  EXPECT_NEAR(support::distance(player->currentPlanet().restingCentre(), jumpedFrom), 0, 1e-6);
}

TEST_F(InPlayTest, ARunSavedInFlightComesBackTheSameAndLands) {
  reach(SUN);
  jump();
  step(4);
  const Json before = run("state")["record"];
  const double chains = gameValues.chainDone;
  const Point aim = target().restingCentre();
  restart();
  const Json after = run("state")["record"];
  EXPECT_EQ(after["player_values"], before["player_values"]);
  // The search goes on behind the pause menu, and may have laid further stars by now.
  for (std::size_t index = 0; index < before["bonusSaveTable"].size(); ++index) {
    for (const char* field : {"bonusKind", "planet_id", "x", "y"}) {
      // `at` throws if fewer stars came back than were saved, while extra ones at the end are
      // allowed.
      EXPECT_EQ(after["bonusSaveTable"].at(index)[field], before["bonusSaveTable"][index][field]);
    }
  }
  ASSERT_EQ(after["planetSaveTable"].size(), before["planetSaveTable"].size());
  // `wasOnPlanet` counts from 1 and the JSON array from 0.
  EXPECT_EQ(after["planetSaveTable"][player->wasOnPlanet - 1],
            before["planetSaveTable"][player->wasOnPlanet - 1]);

  choose("resume");
  ASSERT_TRUE(waitUntil(isReadyToJump));
  EXPECT_NEAR(support::distance(player->currentPlanet().restingCentre(), aim), 0, 1e-6);
  // The stars taken before the restart and those taken after it complete one and the same path.
  EXPECT_EQ(gameValues.chainDone, chains + 1);
}

TEST_F(InPlayTest, ACometWarnsForThreeSecondsAndFliesFor435Frames) {
  startAmong(PLAIN);
  // Without an active body the character cannot catch the comet and cut its flight short.
  physics::setBodyActive(player, false);
  game::setCometFunction(comet::initComet);
  EXPECT_EQ(framesUntil([] { return gameValues.cometState == CometState::Warning; }), 2);
  EXPECT_EQ(framesUntil([] { return gameValues.cometState == CometState::Flying; }), 181);
  const Ref<Node> head = cometSensors().front();
  // The screen is 320 wide, so the head starts 75 units beyond either side, at x = -75 or 395.
  EXPECT_NEAR(std::abs(head->localToContent().x - 160), 160 + 75, 1e-6);
  EXPECT_EQ(framesUntil([&] { return !head->isVisible; }), 435);
  step();
  EXPECT_EQ(gameValues.cometState, CometState::None);
}

TEST_F(InPlayTest, ACometTouchedOnBothSensorsIsCaughtOnceAndBringsItsTime) {
  startAmong(PLAIN);
  gameValues.timer = 50;
  gameValues.timerAdd = 1.5;
  gameParams.cometTimeBonus = 10;
  game::setCometFunction(comet::initComet);
  ASSERT_TRUE(waitUntil([] { return gameValues.cometState == CometState::Flying; }));
  // Both sensors now touch the character, yet `takeComet` may rise by only one.
  for (const Ref<Node>& sensor : cometSensors()) sensor->setPosition(player->position());
  wait(700);
  EXPECT_EQ(gameValues.takeComet, 1);
  EXPECT_EQ(gameValues.cometState, CometState::None);
  EXPECT_TRUE(player->isStanding());
  EXPECT_EQ(gameValues.timer, 50);
  // The time arrives between 700 and 850 milliseconds after the catch: 50 + 10 * 1.5 = 65.
  wait(150);
  EXPECT_EQ(gameValues.timer, 65);
}

TEST_F(InPlayTest, ThreePartsMakeAMagnetThatPullsInWhatIsInReach) {
  startAmong(PLAIN);
  // A turning planet would carry the character along and change the distances set up below.
  player->currentPlanet().rot_speed = 0;
  // The reach is kept squared, so 80 units take in the bonus at 79 and leave out the one at 81.
  gameParams.magnetDistance = 80 * 80;
  const Ref<Bonus> near = layBonus(BonusKind::Plasma, {79, 0});
  const Ref<Bonus> far = layBonus(BonusKind::Magnet, {0, 81});
  // The piece still lying about shows which part is needed next: the second after one is taken,
  // the third after two. `near` must stay unpulled until all three are taken.
  for (const char* nextPiece : {"magnet2", "magnet3", "magnet3"}) {
    EXPECT_FALSE(near->magnetized);
    layBonus(BonusKind::Magnet, {});
    step(3);
    EXPECT_EQ(far->sequence(), nextPiece);
  }
  ASSERT_TRUE(near->magnetized);
  const double speed = near->speed;
  const double x = near->x;
  step();
  // The pull gains 0.5 of speed in a frame before it moves the bonus, here straight along x
  // because both lie at the same height.
  EXPECT_NEAR(near->x, x - (speed + 0.5), 1e-6);

  const double timer = gameValues.timer;
  wait(500);
  EXPECT_EQ(near->state, BonusState::Taken);
  EXPECT_EQ(gameValues.timer, timer - 1);
  EXPECT_EQ(gameValues.score + gameValues.scoreToAdd, 40);
  EXPECT_FALSE(far->magnetized);
}

}  // namespace
