/*
 * Uses a Box2D world without gravity, filled with sensor circles, only to find out which nodes
 * overlap. Each `advance` turns the nodes, copies their positions into the world, steps it once
 * and then delivers the contacts that the step queued. Positions flow from node to body and never
 * back. The records in `bodies` are tied to Box2D's bodies by a pointer each way, so both are made
 * in `addBody` and ended in `removeBody`.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/host/host.h"

namespace physics {
namespace {

constexpr double DEFAULT_UNITS_PER_METRE = 30;
constexpr float STEP_SECONDS = 1.0F / host::FRAMES_PER_SECOND;

struct Body {
  Ref<Node> node;
  b2Body* shape = nullptr;
  double turnPerStep = 0;
  Point position;  // Where the simulation last saw the node.
};

using CollisionListener = std::function<void(const CollisionEvent&)>;

// The pointer leads to a record inside `bodies`. An unordered map keeps its elements in place when
// it grows, so the address holds until the record is taken out.
Body& bodyOf(b2Body& shape) {
  return *reinterpret_cast<Body*>(shape.GetUserData().pointer);  // NOLINT(*-no-int-to-ptr)
}

// Box2D allows no change to the world while it steps, so contacts wait here until it is done.
struct ContactQueue : b2ContactListener {
  std::vector<CollisionEvent> contacts;

  void BeginContact(b2Contact* contact) override {
    b2Body* first = contact->GetFixtureA()->GetBody();
    b2Body* second = contact->GetFixtureB()->GetBody();
    // Box2D makes contacts only where at least one body is dynamic, so one swap is enough to put a
    // dynamic body first. Two dynamic bodies keep the order they came in.
    if (first->GetType() != b2_dynamicBody) std::swap(first, second);
    contacts.push_back({bodyOf(*first).node, bodyOf(*second).node});
  }
};

struct State {
  State() {
    world.SetContactListener(&queue);
    // The bodies have no velocity, since they are moved by setting their position. Box2D would
    // soon put them to sleep and stop looking for their contacts.
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
  }

  ContactQueue queue;
  b2World world{b2Vec2(0, 0)};
  // Only for look-ups: walks follow the world's own list, whose order is the same in every run.
  std::unordered_map<const Node*, Body> bodies;
  std::map<int, CollisionListener> listeners;
  int lastListenerId = 0;
  double unitsPerMetre = DEFAULT_UNITS_PER_METRE;
  bool isRunning = false;
};

constinit ModuleState<State> self;

// At 30 units per metre a radius of 45 becomes 1.5.
float toMetres(double units) { return static_cast<float>(units / self->unitsPerMetre); }

b2BodyType toBox2d(BodyType type) {
  if (type == BodyType::Dynamic) return b2_dynamicBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

void followNode(Body& body) {
  const Point position = body.node->position();
  if (position == body.position) return;
  const b2Vec2 metres(toMetres(position.x), toMetres(position.y));
  // A position that is not finite is ignored. The body stays where it was, and `body.position` is
  // left alone so that the next step tries again.
  if (!metres.IsValid()) return;
  body.position = position;
  body.shape->SetTransform(metres, 0);
}

void removeBody(const Node* node) {
  // Does nothing for a node without a body. The extracted record lives until the end of the
  // statement, so Box2D's pointer to it is good while the body is destroyed.
  if (const auto body = self->bodies.extract(node)) self->world.DestroyBody(body.mapped().shape);
}

void deliver(const CollisionEvent& event) {
  // Walks a copy, because a listener may subscribe or cancel during the call. One cancelled
  // meanwhile is skipped by the look-up below; a new one first hears the next event.
  for (const auto& [id, listener] : std::map(self->listeners)) {
    // An earlier contact of this step may have ended either party.
    if (event.object1->isRemoved() || event.object2->isRemoved()) return;
    if (self->listeners.contains(id)) listener(event);
  }
}

}  // namespace

void setScale(double unitsPerMetre) { self->unitsPerMetre = unitsPerMetre; }
void start() { self->isRunning = true; }
void pause() { self->isRunning = false; }

void addBody(const Ref<Node>& node, BodyParams params) {
  // A node has at most one body, so adding another replaces the first.
  removeBody(node.get());
  Body& body = self->bodies[node.get()];

  b2BodyDef definition;
  definition.type = toBox2d(params.type);
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
  body = {.node = node,
          .shape = self->world.CreateBody(&definition),
          .turnPerStep = params.angularVelocity / host::FRAMES_PER_SECOND};
  // Placed before the circle is attached, so that the body cannot touch anything at the origin,
  // where Box2D creates it.
  followNode(body);

  b2CircleShape circle;
  circle.m_radius = toMetres(params.radius);
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.isSensor = true;
  fixture.filter.categoryBits = params.filter.categoryBits;
  fixture.filter.maskBits = params.filter.maskBits;
  body.shape->CreateFixture(&fixture);

  // The key is a plain pointer used only for the look-up. A counted reference held by the node's
  // own callback would keep the node alive.
  node->whenRemoved([key = node.get()] { removeBody(key); });
}

void setBodyActive(const Ref<Node>& node, bool isActive) {
  const auto found = self->bodies.find(node.get());
  if (found == self->bodies.end()) return;
  // `advance` skips inactive bodies, so the node may have moved since. Without this the body could
  // begin a contact at its old place.
  followNode(found->second);
  found->second.shape->SetEnabled(isActive);
}

Subscription onCollision(CollisionListener listener) {
  const int id = ++self->lastListenerId;
  self->listeners[id] = std::move(listener);
  return Subscription([id] { self->listeners.erase(id); });
}

void advance() {
  if (!self->isRunning) return;
  for (b2Body* shape = self->world.GetBodyList(); shape; shape = shape->GetNext()) {
    if (!shape->IsEnabled()) continue;
    Body& body = bodyOf(*shape);
    // The turn goes to the node alone: a circle about its centre covers the same area at any
    // angle, so the body's angle stays 0.
    body.node->rotation += body.turnPerStep;
    followNode(body);
  }
  self->world.Step(STEP_SECONDS, 1, 1);
  // The step is over and the world open to change, so listeners may add or remove bodies. The
  // queued events hold references that keep both nodes alive until then.
  for (const CollisionEvent& contact : std::exchange(self->queue.contacts, {})) deliver(contact);
}

}  // namespace physics
