/*
 * Checks which overlaps between circular bodies are reported as contacts and when. The fixture has
 * a dynamic player and a static body, both of radius 10, and the tests move nodes by setting x. A
 * step finds the overlaps and the subscription notes the other node in met, so its contents are
 * the order of contacts.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/display/display.h"
#include "support/engine_fixture.h"

namespace {

using physics::BodyType;
using testing::ElementsAre;

class PhysicsTest : public EngineTest {
 protected:
  // Runs after the member initialisers, so the fixture's two bodies are added before the physics
  // starts.
  PhysicsTest() { physics::start(); }

  // The dynamic body is category 1 and meets category 2.
  static Ref<Node> newBody(BodyType type, Point position, std::uint16_t category = 2) {
    Ref<Node> node = display::newGroup();
    node->setPosition(position);
    // A dynamic body ignores the category argument. Another body takes it and meets category 1,
    // the player.
    const physics::CollisionFilter filter = type == BodyType::Dynamic
                                                ? physics::CollisionFilter{1, 2}
                                                : physics::CollisionFilter{category, 1};
    physics::addBody(node, {.type = type, .radius = 10, .filter = filter});
    return node;
  }

  std::vector<Ref<Node>> met;
  Ref<Node> early = newBody(BodyType::Static, {100, 0});
  Ref<Node> player = newBody(BodyType::Dynamic, {});
  Subscription contacts = physics::onCollision([this](const physics::CollisionEvent& event) {
    EXPECT_EQ(event.object1, player);
    met.push_back(event.object2);
  });
};

TEST_F(PhysicsTest, AnOverlapBeginsOneContactWhateverTheCamera) {
  const Ref<Node> late = newBody(BodyType::Kinematic, {200, 0});
  // Category 4 is outside what the player meets, so this body must not appear in met although it
  // shares its place with late.
  newBody(BodyType::Static, {200, 0}, 4);
  auto camera = display::newGroup();
  camera->insert(late)->isVisible = false;
  camera->setPosition({-500, 70});
  camera->setScale(3);

  // Two radii of 10 touch at a distance of 20. At 79.5 the gap to early is 20.5, at 80.5 it is
  // 19.5. Moving on to 90 continues the same contact, while coming back from 200 begins a new one.
  player->x = 79.5;
  step(200);
  EXPECT_THAT(met, ElementsAre());
  for (const double x : {80.5, 90.0, 200.0, 100.0}) {
    player->x = x;
    step();
  }
  EXPECT_THAT(met, ElementsAre(early, late, early));
  // Contacts are reported but do not push the player away.
  EXPECT_EQ(player->position(), (Point{100, 0}));
}

TEST_F(PhysicsTest, ABodySwitchedOnWhileOverlappingBeginsAContact) {
  physics::setBodyActive(player, false);
  early->x = 0;
  step(2);
  EXPECT_THAT(met, ElementsAre());
  physics::setBodyActive(player, true);
  step();
  // Off and on again between two steps is enough to begin a second contact.
  physics::setBodyActive(early, false);
  physics::setBodyActive(early, true);
  step();
  EXPECT_THAT(met, ElementsAre(early, early));
}

TEST_F(PhysicsTest, ANodeRemovedByOneContactTakesNoPartInTheNext) {
  // Both bodies lie in one place, so the player reaches them in the same step. The first contact
  // removes both, and the second must then not be reported.
  const Ref<Node> twin = newBody(BodyType::Static, early->position());
  const Subscription remover = physics::onCollision([&](const physics::CollisionEvent&) {
    early->removeSelf();
    twin->removeSelf();
    // Adding a body to a removed node must have no effect, even with a radius that would reach the
    // player.
    physics::addBody(twin, {.radius = 500, .filter = {2, 1}});
  });
  player->x = early->x;
  step(3);
  EXPECT_EQ(met.size(), 1U);
}

TEST_F(PhysicsTest, APauseHoldsSpinAndContactsBack) {
  // Adding a body again replaces the first one.
  physics::addBody(
      early, {.type = BodyType::Kinematic, .radius = 5, .filter = {2, 1}, .angularVelocity = -80});
  physics::pause();
  player->x = early->x;
  wait(1000);
  EXPECT_THAT(met, ElementsAre());
  physics::start();
  wait(500);
  // -80 degrees a second for 0.5 s gives -40; with the paused second counted it would be -120.
  EXPECT_NEAR(early->rotation, -40, 1e-9);
  EXPECT_THAT(met, ElementsAre(early));
}

}  // namespace
