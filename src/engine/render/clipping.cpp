/*
 * Cuts a polygon in place along straight lines parallel to the axes, each cut working on the
 * corners the last one left.
 */
#include "engine/render/clipping.h"

#include <algorithm>
#include <cmath>

namespace kiru {
namespace {

// Adding 0.5 before the cast rounds to nearest: bytes 0 and 255 at t = 0.5 give 128.
uint32_t MixPacked(uint32_t from, uint32_t to, float t) {
  if (from == to) return from;
  uint32_t mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto channel = [shift](uint32_t color) { return static_cast<float>(color >> shift & 0xFF); };
    mixed |= static_cast<uint32_t>(std::lerp(channel(from), channel(to), t) + 0.5f) << shift;
  }
  return mixed;
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  return {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
          MixPacked(from.color, to.color, t)};
}

}  // namespace

// Corners beyond kCapacity are dropped.
ClippedPolygon::ClippedPolygon(std::span<const Vertex> corners)
    : count_(std::min(corners.size(), kCapacity)) {
  std::copy_n(corners.begin(), count_, corners_.begin());
}

void ClippedPolygon::KeepInside(const Rect& rect) {
  KeepAbove(X, rect.min.x);
  KeepBelow(X, rect.max.x);
  KeepAbove(Y, rect.min.y);
  KeepBelow(Y, rect.max.y);
}

void ClippedPolygon::Keep(Axis axis, float limit, float side) {
  // A side of -1 flips the sign, so depth is never negative on the kept side; an empty polygon
  // returns below.
  const auto depth = [=](const Vertex& corner) { return (corner.position[axis] - limit) * side; };
  if (std::ranges::all_of(Corners(), [&](const Vertex& corner) { return depth(corner) >= 0; })) return;

  // One edge can write two corners, overtaking those still to be read.
  const auto before = corners_;
  const size_t count = count_;
  count_ = 0;
  for (size_t i = 0; i < count && count_ + 2 <= kCapacity; ++i) {
    const Vertex& from = before[i];
    const Vertex& to = before[(i + 1) % count];
    if (depth(from) >= 0) corners_[count_++] = from;
    if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
    // The ends lie on different sides, so the divisor is not zero: depths 3 and -1 cut at 3/4.
    Vertex& cut = corners_[count_++] = Between(from, to, depth(from) / (depth(from) - depth(to)));
    cut.position[axis] = limit;  // Exactly, so that the two sides of a cut leave no crack.
  }
}

// Shoelace sum: either winding gives the same area, and fewer than three corners give 0.
float ClippedPolygon::Area() const {
  float twice = 0;
  for (size_t i = 0; i < count_; ++i) {
    const Vec2 from = corners_[i].position;
    const Vec2 to = corners_[(i + 1) % count_].position;
    twice += from.x * to.y - from.y * to.x;
  }
  return std::abs(twice) / 2;
}

}  // namespace kiru
