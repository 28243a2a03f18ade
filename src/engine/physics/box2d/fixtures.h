#pragma once

#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace kiru {

class Collider;

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

// A node's transform as it is seen along z, split into what a Box2D body can follow (position and angle) and
// what has to be built into its shapes (scale, mirroring and shear).
struct Pose {
  explicit Pose(const Mat4& world);

  Vec2 Stretch(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
  bool StretchesLike(const Pose& other) const;

  Vec2 position;
  float radians;
  Vec2 xAxis;
  Vec2 yAxis;
};

// Gives `body` the collider's shape, in as many convex pieces as that takes; none if it is scaled to nothing.
// `fixture` supplies everything but the shape.
void AddFixtures(b2Body& body, const Collider& collider, const Pose& pose, b2FixtureDef fixture);

}  // namespace kiru
