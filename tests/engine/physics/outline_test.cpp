#include "engine/physics/outline.h"

#include <gtest/gtest.h>

namespace kiru {
namespace {

TEST(Outline, TrianglesCoverAConcaveOutlineExactlyInEitherWinding) {
  // A U, with a needless corner half way along its foot.
  std::vector<Vec2> corners{{0, 0}, {1.5f, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  for (int winding = 0; winding < 2; ++winding) {
    EXPECT_FALSE(outline::IsConvex(corners));
    float area = 0;
    for (const outline::Triangle& triangle : outline::Triangulate(corners)) {
      area += std::abs(outline::SignedArea(triangle));
      EXPECT_FALSE(outline::Contains(triangle, {1.5f, 2}));
    }
    EXPECT_FLOAT_EQ(area, 7);
    std::ranges::reverse(corners);
  }
}

}  // namespace
}  // namespace kiru
