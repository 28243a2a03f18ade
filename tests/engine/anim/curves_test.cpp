/*
 * Samples easing functions, smoothed key curves and waypoint paths at many points and compares the
 * values with ones worked out by hand. No scene is needed, since all three are plain functions of
 * time or fraction.
 */
#include "engine/anim/curve.h"
#include "engine/anim/path.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

// Samples lie 0.001 apart, so the tolerance of 0.01 allows a slope of about 10 and catches any
// larger step.
TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const auto& [ease, name] : EnumNames(Ease{})) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.01f) << name << " at " << i;
    }
  }
}

TEST(Ease, FamiliesHaveTheirShapes) {
  // OutBack peaks at about 1.1 before it settles. OutBounce first touches 1 at 1 / 2.75 and dips
  // to 0.75 midway through the next bounce.
  const struct {
    Ease ease;
    float t, expected;
  } cases[] = {{Ease::InQuad, 0.5f, 0.25f},           {Ease::OutCubic, 0.5f, 0.875f},
               {Ease::InOutQuad, 0.25f, 0.125f},      {Ease::OutSine, 1 / 3.f, 0.5f},
               {Ease::OutBack, 0.58f, 1.1f},          {Ease::OutBounce, 1 / 2.75f, 1},
               {Ease::OutBounce, 1.5f / 2.75f, 0.75f}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-3f) << NameOf(ease);
}

TEST(Curve, SmoothKeysNeverOvershootAndFlowRoundALoop) {
  const Curve steep = Curve::Smooth({{0, 0}, {0.1f, 10}, {0.9f, 11}, {1, 11}}, false);
  for (int i = 0; i < 100; ++i) ASSERT_LE(steep.At(i / 100.f), steep.At((i + 1) / 100.f) + 1e-4f);
  EXPECT_EQ(steep.At(0.1f), 10);

  // In a loop the slope carries over the seam and is 1 at the start; without one the curve starts
  // flat, so the value at 0.01 is nearly 0.
  const std::vector<Curve::Key> wave{{0, 0}, {1, 1}, {2, 0}, {3, -1}, {4, 0}};
  EXPECT_NEAR(Curve::Smooth(wave, true).At(0.01f), 0.01f, 1e-3f);
  EXPECT_NEAR(Curve::Smooth(wave, false).At(0.01f), 0, 1e-3f);
}

TEST(Path, IsTravelledAtConstantSpeedThroughItsWaypoints) {
  // The two legs differ greatly in length, about 1.4 and 8, so going by waypoint instead of by
  // distance would give uneven strides.
  const Path path({{0, 0, 0}, {1, 1, 0}, {9, 0, 0}}, PathType::CatmullRom);
  const float stride = Distance(path.At(0), path.At(0.02f));
  for (int i = 1; i < 50; ++i)
    EXPECT_NEAR(Distance(path.At(i / 50.f), path.At((i + 1) / 50.f)), stride, 0.01f);
  EXPECT_THAT(path.At(path.FractionOf(1)), IsNear2D(1, 1));
}

// The first path has no length at all, and the second has empty legs at both ends: a quarter of
// its length of 4 is still x = 1.
TEST(Path, RepeatedWaypointsAreHarmless) {
  for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
    EXPECT_THAT(Path({{2, 2, 0}, {2, 2, 0}}, type).At(0.5f), IsNear2D(2, 2));
    EXPECT_THAT(Path({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}}, type).At(0.25f), IsNear2D(1, 0));
  }
}

}  // namespace
}  // namespace kiru
