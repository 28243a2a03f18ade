/*
 * Holds what the touchable shapes share and how each kind differs. A shape works in its node's own
 * units, and Collider puts the offset and the node's transform around it. A change that affects
 * fixtures raises the revision, by which the simulation knows to rebuild, while a change of solid
 * or trigger renews the listing among the obstacles. A box that fits its pictures gets its size in
 * OnLoaded.
 */
#include "engine/physics/collider.h"

#include <glm/matrix.hpp>

#include "engine/assets/fields.h"
#include "engine/physics/in_play.h"
#include "engine/physics/outline.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

// Small fingers aim loosely.
constexpr float kAutoPadding = 0.1f;
constexpr float kAutoSmallestSide = 1;

constexpr float kSmallestDeterminant = 1e-10f;

// The box, in the units of `space`, round the sprites and figures that `root` and its active descendants
// show.
Rect PictureBounds(Node& root, const Node& space) {
  const Mat4 worldToSpace = glm::inverse(space.WorldMatrix());
  Rect bounds;
  root.ForEachInSubtree(Include::Active, [&](Node& node) {
    for (const Ref<Renderer>& picture : node.GetAll<Renderer>()) {
      bounds = bounds.Union(picture->LocalBounds().Transformed(worldToSpace * node.WorldMatrix()));
    }
  });
  return bounds;
}

}  // namespace

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetSolid(bool solid) {
  solid_ = solid;
  UpdateContactListing();
}

// Needs both steps: the fixtures carry the sensor flag, and the listing depends on it. Being solid
// is not built into fixtures, so SetSolid only renews the listing.
void Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  ShapeChanged();
  UpdateContactListing();
}

bool Collider::Contains(Vec2 worldPoint) const {
  // Inverts the node's transform as it is seen along z.
  const Mat4& world = GetNode().WorldMatrix();
  const Vec2 x = world[0];
  const Vec2 y = world[1];
  const float determinant = x.x * y.y - x.y * y.x;
  if (std::abs(determinant) < kSmallestDeterminant) return false;
  const Vec2 p = worldPoint - Vec2(world[3]);
  // Cramer's rule: with axes (2, 0) and (0, 2) and p at (4, 2), the determinant is 4 and the
  // result (8, 4) / 4 = (2, 1). The offset is in the node's units, so it comes off last.
  return ShapeContains(Vec2(p.x * y.y - p.y * y.x, x.x * p.y - x.y * p.x) / determinant - offset_);
}

Rect Collider::WorldBounds() const {
  const Rect shape = ShapeBounds();
  return Rect{shape.min + offset_, shape.max + offset_}.Transformed(GetNode().WorldMatrix());
}

void Collider::Describe(Fields& fields) {
  fields("offset", offset_);
  fields("solid", solid_);
  fields("trigger", trigger_);
}

void Collider::OnEnable() {
  Global<InPlay>().colliders.Add(*this, querySlot_);
  UpdateContactListing();
}

void Collider::OnDisable() {
  Global<InPlay>().colliders.Remove(querySlot_);
  UpdateContactListing();
}

// May add a collider that is already listed, as when a trigger is made solid, or remove one that
// is not, so the list has to put up with repeats.
void Collider::UpdateContactListing() {
  if (IsActiveAndEnabled() && (solid_ || trigger_)) {
    Global<InPlay>().obstacles.Add(*this, contactSlot_);
  } else {
    Global<InPlay>().obstacles.Remove(contactSlot_);
  }
}

void Read(const Data& data, const ReadContext& context, BoxCollider::SizeField& out) {
  out.fitsPictures = data.IsScalar() && data.Text() == "auto";
  if (out.fitsPictures) return;
  Read(data, context, out.value);
  if (out.value.x <= 0 || out.value.y <= 0) data.Fail("a box's size must be above 0 each way");
}

void BoxCollider::SetSize(Vec2 size) {
  size_ = {size, false};
  ShapeChanged();
}

std::vector<Vec2> BoxCollider::Corners() const {
  const auto [min, max] = ShapeBounds();
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}

void BoxCollider::Describe(Fields& fields) {
  fields("size", size_);
  Collider::Describe(fields);
}

void BoxCollider::OnLoaded() {
  // `fitsPictures` starts out true, so a box whose size was neither read nor set is fitted as
  // well.
  if (!size_.fitsPictures) return;
  Node& node = GetNode();
  // PictureBounds inverts this matrix, and the scale is a divisor below; neither works at 0.
  if (glm::determinant(node.WorldMatrix()) == 0)
    Fail("'Box: auto' on '{}' is scaled to nothing", node.Name());
  Rect pictures = PictureBounds(node, node);
  // Next the parent's active subtree, siblings included, still measured in this node's units.
  if (pictures.IsEmpty() && node.Parent()) pictures = PictureBounds(*node.Parent(), node);
  if (pictures.IsEmpty()) Fail("'Box: auto' on '{}' finds no sprite to fit", node.Name());

  const Vec2 scale = glm::abs(node.WorldScale());
  // Padding and smallest side are in world units. At scale 2, a picture 3 wide gives 3 + 0.2 / 2 =
  // 3.1, which is 6.2 in the world, 0.1 over on each side.
  SetSize(glm::max(pictures.Size() + 2 * kAutoPadding / scale, kAutoSmallestSide / scale));
  SetOffset(Offset() + pictures.Center());
}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider::Describe(Fields& fields) {
  fields("radius", radius_);
  Collider::Describe(fields);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider::Describe(Fields& fields) {
  fields("points", points_);
  Collider::Describe(fields);
}

void PolygonCollider::OnLoaded() {
  // Fewer than three points have area 0 and fail here too.
  if (outline::SignedArea(points_) == 0) Fail("the polygon on '{}' encloses nothing", GetNode().Name());
}

bool PolygonCollider::ShapeContains(Vec2 point) const { return outline::Contains(points_, point); }

Rect PolygonCollider::ShapeBounds() const {
  if (points_.empty()) return {};
  Rect bounds{points_.front(), points_.front()};
  for (const Vec2 point : points_) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

}  // namespace kiru
