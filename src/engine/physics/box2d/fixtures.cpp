/*
 * Builds a collider's shape as Box2D fixtures. Pose takes the turn out of the node's matrix, and
 * what is left, the stretch, is worked into the corners or the radius, as a Box2D body has no
 * scale. Shapes too thin for Box2D are left out.
 */
#include "engine/physics/box2d/fixtures.h"

#include "engine/physics/collider.h"
#include "engine/physics/outline.h"

namespace kiru {
namespace {

// Turning the axes back leaves rounding errors, which must not pass for a change of scale.
constexpr float kStretchTolerance = 1e-4f;

// Box2D welds corners that nearly meet, and aborts if no area is left.
bool IsThickEnough(std::span<const Vec2> corners) {
  float longestSide = b2_linearSlop;
  for (size_t i = 0; i < corners.size(); ++i) {
    longestSide = std::max(longestSide, Distance(corners[i], corners[(i + 1) % corners.size()]));
  }
  // Area over longest side measures the thickness: a rectangle of 2 by w passes when 2w > 2 *
  // b2_linearSlop, so when w is above the slop.
  return std::abs(outline::SignedArea(corners)) > longestSide * b2_linearSlop;
}

void AddConvex(b2Body& body, std::span<const Vec2> corners, b2FixtureDef fixture) {
  if (!IsThickEnough(corners)) return;
  // Has no room for more than b2_maxPolygonVertices corners; AddFixtures sends longer outlines
  // here as triangles.
  std::array<b2Vec2, b2_maxPolygonVertices> points;
  std::ranges::transform(corners, points.begin(), ToBox2d);
  b2PolygonShape polygon;
  polygon.Set(points.data(), static_cast<int32>(corners.size()));
  fixture.shape = &polygon;
  body.CreateFixture(&fixture);
}

void AddCircle(b2Body& body, const CircleCollider& collider, const Pose& pose, b2FixtureDef fixture) {
  const float width = Length(pose.xAxis);
  const float height = Length(pose.yAxis);
  if (collider.Radius() * std::min(width, height) < b2_linearSlop) return;
  b2CircleShape circle;
  circle.m_p = ToBox2d(pose.Stretch(collider.Offset()));
  circle.m_radius = collider.Radius() * std::max(width, height);
  fixture.shape = &circle;
  body.CreateFixture(&fixture);
}

}  // namespace

Pose::Pose(const Mat4& world) : position(world[3]), radians(std::atan2(world[0].y, world[0].x)) {
  // Turns both axes back by the angle of the x axis. A node mirrored in x, with axes (-1, 0) and
  // (0, 1), becomes half a turn with axes (1, 0) and (0, -1).
  const b2Rot turn(radians);
  xAxis = FromBox2d(b2MulT(turn, ToBox2d(world[0])));
  yAxis = FromBox2d(b2MulT(turn, ToBox2d(world[1])));
}

bool Pose::StretchesLike(const Pose& other) const {
  return Distance(xAxis, other.xAxis) < kStretchTolerance && Distance(yAxis, other.yAxis) < kStretchTolerance;
}

void AddFixtures(b2Body& body, const Collider& collider, const Pose& pose, b2FixtureDef fixture) {
  if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
    return AddCircle(body, *circle, pose, fixture);
  }
  std::vector<Vec2> corners = collider.Corners();
  for (Vec2& corner : corners) corner = pose.Stretch(corner + collider.Offset());
  if (corners.size() <= b2_maxPolygonVertices && outline::IsConvex(corners)) {
    return AddConvex(body, corners, fixture);
  }
  for (const outline::Triangle& triangle : outline::Triangulate(corners)) AddConvex(body, triangle, fixture);
}

}  // namespace kiru
