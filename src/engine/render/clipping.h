#pragma once

#include <array>
#include <span>

#include "engine/render/draw_list.h"

namespace kiru {

// A triangle or quad while straight cuts are made in it; texture coordinates and colours follow the cuts.
class ClippedPolygon {
 public:
  enum Axis { X, Y };

  explicit ClippedPolygon(std::span<const Vertex> corners);

  void KeepAbove(Axis axis, float limit) { Keep(axis, limit, 1); }
  void KeepBelow(Axis axis, float limit) { Keep(axis, limit, -1); }
  void KeepInside(const Rect& rect);

  std::span<Vertex> Corners() { return {corners_.data(), count_}; }
  float Area() const;

 private:
  // Each cut adds at most two corners, and that only to a twisted quad.
  static constexpr size_t kCapacity = 16;

  void Keep(Axis axis, float limit, float side);

  std::array<Vertex, kCapacity> corners_;
  size_t count_;
};

}  // namespace kiru
