// Collision sensing. Bodies report overlaps and never push each other.
//
// A body follows its node's position in the parent's coordinates, whatever the camera, the scale or
// the visibility, and goes when the node is removed. Contacts are delivered between frames.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/display/node.h"

namespace physics {

// Two bodies meet when each one's category is in the other's mask.
struct CollisionFilter {
  std::uint16_t categoryBits = 0;
  std::uint16_t maskBits = 0;
};

enum class BodyType { Dynamic, Kinematic, Static };

struct BodyParams {
  BodyType type = BodyType::Dynamic;
  double radius = 0;
  CollisionFilter filter;
  double angularVelocity = 0;  // Degrees per second by which the body turns its node.
};

// Content units per metre of the simulation. Set before the first body.
void setScale(double unitsPerMetre);
void start();
void pause();

void addBody(const Ref<Node>& node, BodyParams params);
// A body switched on while it overlaps another begins a contact.
void setBodyActive(const Ref<Node>& node, bool isActive);

// The start of an overlap. `object1` is always the dynamic body.
struct CollisionEvent {
  Ref<Node> object1;
  Ref<Node> object2;
};

Subscription onCollision(std::function<void(const CollisionEvent&)> listener);

// For the host: one step of the simulation, unless it is paused.
void advance();

}  // namespace physics
