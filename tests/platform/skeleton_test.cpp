/*
 * Drives skeletal animation through a small puppet described in JSON. The description becomes
 * shared skeleton data; an animation state picks and blends the poses over time, and the skeleton
 * turns them into pictures, which the tests read back as child nodes. Later tests damage the
 * description to check its error messages, and the last one loads the real character. Most
 * expected numbers are half of those in the JSON, because the puppet is read at a scale of 0.5.
 */
#include "platform/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/base/asset_error.h"
#include "platform/display/display.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double EXACT = 1e-9;

// A body with a hat, and two arms that mirror each other.
constexpr const char* PUPPET = R"({
  "bones": [
    {"name": "body"},
    {"name": "right", "parent": "body", "at": [20, 0]},
    {"name": "left", "parent": "body", "at": [20, 0], "mirrored": true}
  ],
  "slots": [
    {"name": "body", "bone": "body", "shows": "*/body", "attachments": {"*/body": [-10, -10, 20, 20]}},
    {"name": "hat", "bone": "body", "attachments": {"hats/cap": [-10, -30, 20, 20]}},
    {"name": "left", "bone": "left", "shows": "fist", "attachments": {"fist": [0, -4, 40, 8]}},
    {"name": "right", "bone": "right", "shows": "fist",
     "attachments": {"fist": [0, -4, 40, 8], "palm": [0, -4, 40, 8]}}
  ],
  "skins": [{"name": "thin"}, {"name": "stout", "boxes": {"*/body": [-30, -10, 60, 20]}}],
  "animations": {
    "rest": {"duration": 0},
    "walk": {"duration": 1, "bones": {"body": {"move": [[0, 0, 0, "linear"], [1, 200, 0]]}}},
    "away": {"duration": 1, "bones": {"body": {"move": [[0, -200, 0]]}}},
    "flip": {"duration": 1, "bones": {"body": {"rotate": [[0, 0], [1, 350]]}}},
    "vanish": {"duration": 0, "bones": {"body": {"scale": [[0, 0, 0]]}}},
    "wave": {"duration": 1, "slots": {"right": [[0.5, "palm"]]},
             "bones": {"left, right": {"rotate": [[0, 90]]}, "body": {"scale": [[0, 1, 2]]}}}
  }
})";

// The scale applies to places, boxes and movements alike: a box 60 wide gives a picture 30 wide,
// and a move of 200 becomes 100.
Ref<SkeletonData> readPuppet(const Json& description) {
  return makeRef<SkeletonData>(rig::read("puppet.json", description, 0.5));
}

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() { build(readPuppet(Json::parse(PUPPET))); }

  // Each picture carries its name as its control name.
  void build(const Ref<SkeletonData>& data) {
    // The default mix of 0 makes animations switch at once, unless a test sets a mix for a pair.
    mixes = makeRef<AnimationStateData>(data, 0);
    state = makeRef<AnimationState>(mixes);
    // One image file serves for every attachment, so the control name is what tells the pictures
    // apart.
    figure = makeRef<Skeleton>(data, [](std::string_view name) {
      auto image = display::newImageRect("images/ss_spineboy.png", 32, 16);
      image->controlName = name;
      return image;
    });
  }

  // The order matters: time moves on first, then the pose for that time is applied to the bones,
  // and then the pictures are placed from the bones. With 0 seconds it shows a newly chosen pose
  // without moving the clock.
  void advance(double seconds) {
    state->update(seconds);
    state->apply(*figure);
    figure->updateWorldTransform();
  }

  // The children come in drawing order, and a slot that shows nothing contributes no name.
  std::vector<std::string> pictures() const {
    std::vector<std::string> names;
    for (const Ref<Node>& child : figure->children()) names.push_back(child->controlName);
    return names;
  }

  // Children count from 1, and the body's slot is the first. Fetch it again after a change of skin
  // or attachment, which may put another node in its place.
  Node& body() const { return *figure->child(1); }

  Ref<AnimationStateData> mixes;
  Ref<AnimationState> state;
  Ref<Skeleton> figure;
};

TEST_F(SkeletonTest, PicturesFollowTurnedMirroredAndScaledBones) {
  state->setAnimation("wave");
  advance(0);
  // Child 2 is the left, mirrored arm and child 3 the right one. At half scale an arm is 20 long
  // and 4 thick and hangs 10 from the middle. Turned by 90 degrees it points down the y axis,
  // where the body's vertical scale of 2 stretches it to 40.
  for (const auto& [child, side] : {std::pair(2, -1), std::pair(3, 1)}) {
    const Bounds arm = figure->child(child)->contentBounds();
    EXPECT_NEAR(arm.centre().x, side * 10, EXACT);
    EXPECT_NEAR(arm.yMin, 0, EXACT);
    EXPECT_NEAR(arm.width(), 4, EXACT);
    EXPECT_NEAR(arm.height(), 40, EXACT);
    // Mirroring shows in the sign of the vertical scale, which the bounds alone would not reveal.
    EXPECT_GT(figure->child(child)->yScale * side, 0);
  }

  state->setAnimation("vanish");
  advance(0);
  // A bone scaled to nothing hides its picture, and the setup pose has to bring it back.
  EXPECT_FALSE(body().isVisible);
  figure->setBonesToSetupPose();
  figure->updateWorldTransform();
  EXPECT_TRUE(body().isVisible);
}

TEST_F(SkeletonTest, DressingKeepsTheDrawingOrderAndLeavesNoPictureBehind) {
  advance(0);
  // Counted before any dressing, so that the last check finds pictures that were replaced but not
  // released.
  const int nodes = display::liveNodeCount();
  figure->setAttachment("hat", "hats/cap");
  advance(0);
  EXPECT_THAT(pictures(), ElementsAre("thin/body", "hats/cap", "fist", "fist"));

  figure->setSkin("stout");
  advance(0);
  EXPECT_THAT(pictures(), ElementsAre("stout/body", "hats/cap", "fist", "fist"));
  EXPECT_NEAR(body().contentWidth(), 30, EXACT);

  figure->setAttachment("left", "");
  advance(0);
  EXPECT_THAT(pictures(), ElementsAre("stout/body", "hats/cap", "fist"));

  // The setup pose restores the slots, which takes off the hat and gives back the left fist, but
  // it keeps the chosen skin.
  figure->setToSetupPose();
  advance(0);
  EXPECT_THAT(pictures(), ElementsAre("stout/body", "fist", "fist"));
  EXPECT_EQ(display::liveNodeCount(), nodes);
}

TEST_F(SkeletonTest, AnAnimationBorrowsASlotOnlyWhileItPlays) {
  figure->setAttachment("hat", "hats/cap");
  state->setAnimation("wave");
  advance(0.25);
  EXPECT_EQ(figure->attachment("right"), "fist");
  advance(0.25);
  EXPECT_EQ(figure->attachment("right"), "palm");
  // The palm's key lies at 0.5 seconds. Once "wave" is replaced the right slot returns to its
  // fist, while the hat, which no animation touched, remains.
  state->setAnimation("rest", true);
  advance(0);
  EXPECT_THAT(pictures(), ElementsAre("thin/body", "hats/cap", "fist", "fist"));
}

TEST_F(SkeletonTest, AnAnimationLoopsOrHoldsItsLastPose) {
  // The walk covers 100 in one second. After 2.25 seconds a loop is a quarter into its third
  // round, at 25; without a loop the last key holds at 100.
  for (const auto& [loop, x] : {std::pair(true, 25), std::pair(false, 100)}) {
    state->setAnimation("walk", loop);
    advance(2.25);
    EXPECT_NEAR(body().x, x, EXACT);
  }
}

TEST_F(SkeletonTest, ACrossFadeCanBeInterruptedWithoutAJump) {
  mixes->setMix("rest", "away", 0.4);
  mixes->setMix("away", "rest", 0.2);
  state->setAnimation("rest");
  state->setAnimation("away");
  advance(0.1);
  // "away" stands at -100, and 0.1 of a 0.4 second fade is a quarter of the way.
  EXPECT_NEAR(body().x, -25, EXACT);

  state->setAnimation("rest");
  // Fading back has to begin from the blended pose. Starting from the full pose of "away" would
  // jump to -100.
  advance(0);
  EXPECT_NEAR(body().x, -25, EXACT);
  advance(0.2);
  EXPECT_NEAR(body().x, 0, EXACT);
}

TEST_F(SkeletonTest, KeysTurnTheLongWayAndCrossFadesTheShortWay) {
  mixes->setMix("flip", "rest", 1);
  state->setAnimation("flip");
  advance(0.5);
  // Keys are interpolated as plain numbers, so halfway from 0 to 350 is 175 and not -5.
  EXPECT_NEAR(body().rotation, 175, EXACT);
  state->setAnimation("rest");
  advance(0.5);
  // The outgoing animation keeps running during the fade and reaches 350, which is the same angle
  // as -10. Half of the short way to 0 leaves -5.
  EXPECT_NEAR(body().rotation, -5, EXACT);
}

TEST_F(SkeletonTest, QueuedAnimationsStartOnTime) {
  mixes->setMix("walk", "away", 0.3);
  state->setAnimation("wave", true);
  state->addAnimation("walk", false, 1.5);
  // Without a delay of its own, "away" starts early enough for its fade to end with the walk: 1 -
  // 0.3 = 0.7 seconds after the walk began.
  state->addAnimation("away", true);

  std::vector<int> changes;
  for (int frame = 1; frame <= 200; ++frame) {
    const std::string_view before = state->currentAnimation();
    advance(0.0166666666);
    if (state->currentAnimation() != before) changes.push_back(frame);
  }
  // 1.5 seconds are 90 frames and 0.7 seconds are 42. The step is slightly less than a sixtieth,
  // so 90 of them fall just short of 1.5, and the change must still not slip to frame 91.
  EXPECT_THAT(changes, ElementsAre(90, 90 + 42));

  state->addAnimation("wave", false);
  // Setting an animation drops the queue, so the "wave" added above does not start even after 5
  // seconds.
  state->setAnimation("walk");
  advance(5);
  EXPECT_EQ(state->currentAnimation(), "walk");
}

TEST_F(SkeletonTest, UnknownNamesAreAssetErrors) {
  EXPECT_THROW(figure->setSkin("tall"), AssetError);
  // "palm" does exist, but in another slot: attachments are looked up per slot.
  EXPECT_THROW(figure->setAttachment("hat", "palm"), AssetError);
  EXPECT_THROW(figure->setAttachment("tail", ""), AssetError);
  EXPECT_THROW(state->setAnimation("run"), AssetError);
}

// Each case changes one place in a fresh copy of the puppet. They show that a parent must be
// listed before its child ("left" comes after "right"), that a box needs more than two numbers,
// and that key times must rise, since a second key at 0 is refused.
TEST(SkeletonDescription, AMistakeIsReportedWithItsFileAndEntry) {
  const struct {
    const char* path;
    Json value;
    const char* message;
  } mistakes[] = {
      {"/bones/1/parent", "left", R"(puppet.json: right: "left" is unknown)"},
      {"/bones/2/name", "right", "right: is listed twice"},
      {"/slots/1/shows", "fez", R"(hat: "fez" is not an attachment)"},
      {"/slots/1/attachments/fez", {1, 2}, "puppet.json: hat: "},
      {"/skins/1/boxes/tail", {0, 0, 1, 1}, R"(stout: no slot shows "tail")"},
      {"/skins", Json::array(), "there is no skin"},
      {"/animations/walk/bones/body/move/1/0", 0, "walk: body: the key at 0 is out of order"},
      {"/animations/walk/bones/body/move/0/3", "wobbly", R"("wobbly" is unknown)"},
      {"/animations/walk/bones/body/spin", Json::array(), R"(cannot "spin")"},
      {"/animations/wave/slots/right/0/1", "claw", R"(wave: right: "claw" is not)"},
  };
  for (const auto& mistake : mistakes) {
    Json description = Json::parse(PUPPET);
    // Assigning through a JSON pointer also creates a member that is absent, such as "spin" or the
    // hat's "shows".
    description[Json::json_pointer(mistake.path)] = mistake.value;
    EXPECT_THAT([&] { readPuppet(description); },
                ThrowsMessage<AssetError>(HasSubstr(mistake.message)));
  }
}

TEST_F(SkeletonTest, TheCharacterStandsWithItsSolesOnTheGround) {
  constexpr double GROUND = 12.6;
  build(makeRef<SkeletonData>("data/spineboy/spineboy.json", 0.25));
  // The shadow would otherwise count towards the bounds, whose lower edge is meant to be the
  // soles.
  figure->setAttachment("shadow", "");
  for (const char* animation : {"default", "stand", "land", "idle1", "idle2", "idle3", "idle4"}) {
    state->setAnimation(animation);
    advance(10);
    EXPECT_NEAR(figure->contentBounds().yMax, GROUND, 1.5) << animation;
  }
}

}  // namespace
