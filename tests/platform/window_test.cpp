/*
 * Checks the arithmetic that fits fixed game steps to a display's frames and the game's screen
 * into a window.
 */
#include "platform/frame_pacer.h"
#include "platform/letterbox.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplay) {
  for (const int hertz : {30, 50, 60, 75, 144}) {
    FramePacer pacer;
    int steps = 0;
    for (int frame = 0; frame < hertz * 10; ++frame) steps += pacer.StepsAfter(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
}

TEST(FramePacer, IgnoresJitterAndForgetsAStall) {
  FramePacer pacer;
  EXPECT_EQ(pacer.StepsAfter(30), FramePacer::kMaxSteps);
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(pacer.StepsAfter(FramePacer::kStepSeconds + (frame % 2 ? 0.002 : -0.002)), 1);
  }
  // Nothing of the stall or the jitter may be left over: this millisecond is all that counts
  // towards the next step.
  EXPECT_EQ(pacer.StepsAfter(0.001), 0);
  EXPECT_NEAR(pacer.SecondsToNextStep(), FramePacer::kStepSeconds - 0.001, 1e-9);
}

TEST(Letterbox, CentresTheScreenAndMapsPointsOntoIt) {
  EXPECT_EQ(Letterbox({1920, 1080}, {2000, 540}).Area(), (PixelRect{520, 0, 960, 540}));

  const Letterbox tall({1920, 1080}, {960, 1080});
  EXPECT_EQ(tall.Area(), (PixelRect{0, 270, 960, 540}));
  // Points are fractions of the window from its top. Here 0.375 * 1080 - 270 = 135, a quarter down
  // the picture, so y is 810 from the bottom.
  EXPECT_THAT(tall.ToScreen({0.25, 0.375}), IsNear2D(480, 810));
  EXPECT_THAT(tall.ToScreen({0.5, 0.9}), IsNear2D(960, 0));
}

}  // namespace
}  // namespace kiru
