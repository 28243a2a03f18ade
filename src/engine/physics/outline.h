#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

// Geometry of closed outlines: corners in either winding, concave or convex, not crossing themselves.
namespace kiru::outline {

using Triangle = std::array<Vec2, 3>;

bool Contains(std::span<const Vec2> corners, Vec2 point);

// Positive when the corners run anticlockwise.
float SignedArea(std::span<const Vec2> corners);

bool IsConvex(std::span<const Vec2> corners);

// Triangles that cover the outline exactly.
std::vector<Triangle> Triangulate(std::span<const Vec2> corners);

}  // namespace kiru::outline
