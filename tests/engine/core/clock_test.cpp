/*
 * Checks that at a time scale of zero a frame still takes a tiny, positive game time, while real
 * time runs on unchanged.
 */
#include "engine/core/clock.h"

#include "support/engine_test.h"

namespace kiru {
namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, AFrameTakesSomeGameTimeEvenWhileTimeIsHeldStill) {
  Time().SetScale(0);
  Step();
  EXPECT_GT(Time().Delta(), 0);
  EXPECT_TRUE(std::isfinite(1 / Time().Delta()));
  Wait(60 * 60);
  EXPECT_LT(Time().Now(), 0.01f);
  EXPECT_EQ(Time().Scale(), 0) << "the scale that was set is kept, to be restored";
  EXPECT_NEAR(Time().RealNow(), 3600, 0.1);
}

}  // namespace
}  // namespace kiru
