/*
 * Checks when routines run, how their waits add up and that they clean up however they end. Mark
 * records the current frame number, so a list of marks shows exactly where each wait ended. The
 * routines belong to an owner object, and destroying it ends them too.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public EngineTest {
 protected:
  void Mark() { frames.push_back(Time().FrameCount()); }

  Routine MarkAround(int wait) {
    Mark();
    if (wait > 0) co_await Frames{wait};
    Mark();
  }

  Routine Nesting() {
    Routine instant = MarkAround(0);
    co_await instant;
    Routine slow = MarkAround(2);
    co_await slow;
    co_await Seconds{0.5f};
    Mark();
    co_await EndOfFrame{};
    Mark();
  }

  Routine EachFrame(Action step) {
    // Lives in the routine's own frame, so it runs once when that is destroyed, whether by a stop,
    // an error or the owner's end.
    const Finally cleanUp([this] { ++cleanUps; });
    for (;;) {
      co_await NextFrame{};
      step();
      Mark();
    }
  }

  Owned<Object> owner = Create<Object>();
  std::vector<int> frames;
  int cleanUps = 0;
};

TEST_F(RoutineTest, StartsAtOnceAndLosesNoFrameToNesting) {
  EXPECT_FALSE(StartRoutine(*owner, MarkAround(0)));
  frames.clear();
  const RoutineHandle handle = StartRoutine(*owner, Nesting());
  EXPECT_TRUE(handle);
  Step(40);
  // The first three marks come at once, Frames{2} leads to 2, half a second adds 30 frames, and
  // EndOfFrame stays within frame 32.
  EXPECT_THAT(frames, ElementsAre(0, 0, 0, 2, 32, 32));
  EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheScale) {
  Time().SetScale(0);
  const RoutineHandle handle = StartRoutine(*owner, Nesting());
  Wait(5);
  EXPECT_TRUE(handle);
  Time().SetScale(2);
  // At double speed half a second of game time takes 15 frames.
  Step(15);
  EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, EveryWayOfEndingCleansUpOnce) {
  RoutineHandle self;
  // Captured by reference because the handle is assigned only after the routine has started; its
  // first step comes a frame later.
  self = StartRoutine(*owner, EachFrame([&] { self.Stop(); }));
  const RoutineHandle stopped = StartRoutine(*owner, EachFrame([] {}));
  StartRoutine(*owner, EachFrame([] { Fail("oops"); }));
  StartRoutine(*owner, EachFrame([this] { owner.reset(); }));
  StartRoutine(*owner, EachFrame([] { ADD_FAILURE() << "outlived its owner"; }));

  stopped.Stop();
  stopped.Stop();
  EXPECT_EQ(cleanUps, 1);
  Step(3);
  EXPECT_EQ(cleanUps, 5);
  EXPECT_THAT(frames, ElementsAre(1, 1)) << "a step that ends its own routine runs on to its next wait";
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("oops")));
}

}  // namespace
}  // namespace kiru
