/*
 * Derives a node's world transform from its local position, angles and scale and those of its
 * parents. Local setters mark the cached matrices of the subtree stale, and WorldMatrix rebuilds
 * them when next read. World setters convert their argument through the parent and end in a local
 * setter, so they spoil the cache the same way.
 */
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/node.h"

namespace kiru {
namespace {

bool IsFlat(Vec3 euler) { return euler.x == 0 && euler.y == 0; }

// GLM fills matrices by column. In the product z stands on the right and so acts first, then x,
// then y; EulerOf relies on this order.
glm::mat3 RotationMatrix(Vec3 euler) {
  if (euler == Vec3(0)) return glm::mat3(1);
  const float cosZ = std::cos(Radians(euler.z)), sinZ = std::sin(Radians(euler.z));
  const glm::mat3 aboutZ(cosZ, sinZ, 0, -sinZ, cosZ, 0, 0, 0, 1);
  if (IsFlat(euler)) return aboutZ;
  const float cosX = std::cos(Radians(euler.x)), sinX = std::sin(Radians(euler.x));
  const float cosY = std::cos(Radians(euler.y)), sinY = std::sin(Radians(euler.y));
  return glm::mat3(cosY, 0, -sinY, 0, 1, 0, sinY, 0, cosY) *
         glm::mat3(1, 0, 0, 0, cosX, sinX, 0, -sinX, cosX) * aboutZ;
}

Vec3 Wrapped(Vec3 euler) { return {WrapDegrees(euler.x), WrapDegrees(euler.y), WrapDegrees(euler.z)}; }

// The third column of that product is (sin y cos x, -sin x, cos y cos x). The clamp stops a sine
// that rounding pushed past 1 from becoming NaN.
Vec3 EulerOf(const glm::mat3& rotation) {
  // Rounding keeps a half turn that was composed of sines from reading back as 179.99998.
  const auto degrees = [](float radians) { return std::round(Degrees(radians) * 1000) / 1000; };
  return Wrapped({degrees(std::asin(std::clamp(-rotation[2][1], -1.0f, 1.0f))),
                  degrees(std::atan2(rotation[2][0], rotation[2][2])),
                  degrees(std::atan2(rotation[0][1], rotation[1][1]))});
}

// A turn as it looks from outside a parent that is mirrored by its scale, and back again.
Vec3 Mirrored(Vec3 euler, Vec3 parentScale) {
  // Under a parent scale of (-1, 1, 1) a z turn of 30 becomes -30, and an x turn stays. Applying
  // it twice restores the angles.
  const auto sign = [](float a, float b) { return (a < 0) == (b < 0) ? 1.0f : -1.0f; };
  return euler * Vec3(sign(parentScale.y, parentScale.z), sign(parentScale.x, parentScale.z),
                      sign(parentScale.x, parentScale.y));
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) MarkWorldStale();
}

void Node::SetLocalEuler(Vec3 degrees) {
  const Vec3 euler = Wrapped(degrees);
  if (std::exchange(euler_, euler) != euler) MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkWorldStale();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

Vec3 Node::Euler() const {
  if (!parent_) return euler_;
  const Vec3 above = parent_->Euler(), own = Mirrored(euler_, parent_->WorldScale());
  // Turns about z alone simply add: 350 above and 20 here read as 10.
  if (above == Vec3(0) || (IsFlat(above) && IsFlat(own))) return Wrapped(above + own);
  return EulerOf(RotationMatrix(above) * RotationMatrix(own));
}

void Node::SetEuler(Vec3 degrees) {
  if (!parent_) return SetLocalEuler(degrees);
  const Vec3 above = parent_->Euler();
  const Vec3 own = above == Vec3(0) || (IsFlat(above) && IsFlat(degrees))
                       ? degrees - above
                       : EulerOf(glm::transpose(RotationMatrix(above)) * RotationMatrix(degrees));
  SetLocalEuler(Mirrored(own, parent_->WorldScale()));
}

void Node::SetRotation(float degrees) { SetEuler({Vec2(Euler()), degrees}); }

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

// Undoes UpdateWorldMatrix in reverse, outermost parent first. For a root at (10, 0, 0), turned 90
// about z and scaled by 2, the point (10, 4, 0) becomes (0, 4, 0), (4, 0, 0) and then (2, 0, 0).
Vec3 Node::ToLocal(Vec3 world) const {
  Vec3 local = (parent_ ? parent_->ToLocal(world) : world) - position_;
  if (euler_ != Vec3(0)) local = glm::transpose(RotationMatrix(euler_)) * local;
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
  return local;
}

// The descendants of a stale node are stale, so marking can stop at the first that already is.
void Node::MarkWorldStale() {
  if (std::exchange(worldStale_, true)) return;
  for (const Owned<Node>& child : children_) child->MarkWorldStale();
}

void Node::UpdateWorldMatrix() const {
  const glm::mat3 rotation = RotationMatrix(euler_);
  const Mat4 local(Vec4(rotation[0] * scale_.x, 0), Vec4(rotation[1] * scale_.y, 0),
                   Vec4(rotation[2] * scale_.z, 0), Vec4(position_, 1));
  // This call refreshes stale ancestors first, so no fresh node is left below a stale one, and
  // MarkWorldStale may stop early.
  world_ = parent_ ? parent_->WorldMatrix() * local : local;
  worldStale_ = false;
}

}  // namespace kiru
