/*
 * Steps the game frame by frame and checks when delayed work runs: hub callbacks, waits by frames
 * or by seconds, routines and pooled timers. Each test registers callbacks that leave notes with
 * the witness, advances time with Step or Wait, and compares the notes in order. The exact frame
 * matters throughout, since the ways of waiting count frames differently.
 */
#include "engine/core/clock.h"
#include "engine/scene/script.h"
#include "framework/framework_test.h"
#include "framework/time/frame_hub.h"
#include "framework/time/routine_utils.h"
#include "framework/time/timer.h"
#include "framework/time/wait_handle.h"
#include "framework/time/x_frame_utils.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using TimeTest = FrameworkTest;

TEST_F(TimeTest, AFailingHubSubscriberDoesNotStarveTheOthers) {
  // The failing subscriber is added first, so the second is heard only if the hub carries on past
  // the failure.
  Hub().OnUpdate.Add(&witness, [] { Fail("broken"); });
  Hub().OnUpdate.Add(&witness, witness.Noting("tick"));
  Step();
  EXPECT_THAT(witness.notes, ElementsAre("tick"));
  EXPECT_THAT(TakeFailures(), SizeIs(1));
}

TEST_F(TimeTest, InvokeHasOneSlot) {
  Hub().Invoke(witness.Noting("a"), 1);
  Hub().Invoke(witness.Noting("b"), 0.5f);
  Wait(1.1f);
  // The second call replaces the first one's callback but not its delay. Both delays run out, at
  // 0.5 s and at 1 s, and each calls "b".
  EXPECT_THAT(witness.notes, ElementsAre("b", "b"));
}

TEST_F(TimeTest, FrameWaitsRunFirstAndAZeroWaitRunsInTheSamePass) {
  // Registered first but run second, since waits by frames go ahead of waits by seconds. The wait
  // added from inside the callback is already due and joins the pass under way.
  WaitHandle::StartAfterSeconds(witness, 0, [&] {
    witness.notes.push_back("seconds");
    WaitHandle::StartAfterSeconds(witness, 0, witness.Noting("appended"));
  });
  WaitHandle::StartAfterFrames(witness, 2, witness.Noting("later"));
  WaitHandle::StartAfterFrames(witness, 1, witness.Noting("frames"));
  Step();
  EXPECT_THAT(witness.Take(), ElementsAre("frames", "seconds", "appended"));
  Step();
  EXPECT_THAT(witness.Take(), ElementsAre("later"));
}

TEST_F(TimeTest, AFailingWaitRunsOnceAndBlocksNothing) {
  WaitHandle::StartAfterFrames(witness, 1, [] { Fail("broken"); });
  WaitHandle::StartAfterFrames(witness, 1, witness.Noting("next"));
  // Three steps leave room for the broken wait to run again, which would show as a second failure.
  Step(3);
  EXPECT_THAT(witness.notes, ElementsAre("next"));
  EXPECT_THAT(TakeFailures(), SizeIs(1));
}

TEST_F(TimeTest, DelayCallFollowsGameTimeAndWaitHandleRealTime) {
  // At half speed a game second takes two real ones. At sixty steps to the second, 65 steps make
  // 1.08 s real but 0.54 s of game time; 60 more bring the game to 1.04 s.
  Time().SetScale(0.5f);
  XFrameUtils::DelayCall(witness, Seconds{1}, witness.Noting("game"));
  WaitHandle::StartAfterSeconds(witness, 1, witness.Noting("real"));
  Step(65);
  EXPECT_THAT(witness.Take(), ElementsAre("real"));
  Step(60);
  EXPECT_THAT(witness.Take(), ElementsAre("game"));
}

// Notes the frame before and after waiting on WaitForFrames(frames).
Routine FramesApart(int frames, std::vector<int>* seen) {
  // The vector is written to again after the wait, so it has to outlive the routine.
  seen->push_back(Time().FrameCount());
  Routine wait = WaitForFrames(frames);
  co_await wait;
  seen->push_back(Time().FrameCount());
}

TEST_F(TimeTest, AFrameWaitCountsItsFirstCheckAsAFrame) {
  // The first check already counts as a frame, so a wait of n frames ends n - 1 frames on: 3 gives
  // 2. Waits of 0 and 1 both end in the frame they began in.
  for (const auto& [frames, apart] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}}) {
    std::vector<int> seen;
    StartRoutine(witness, FramesApart(frames, &seen));
    Step(4);
    ASSERT_EQ(seen.size(), 2u) << frames;
    EXPECT_EQ(seen[1] - seen[0], apart) << frames;
  }
  std::vector<int> frames;
  XFrameUtils::DelayCall(witness, Frames{3}, [&] { frames.push_back(Time().FrameCount()); });
  const int start = Time().FrameCount();
  Step(4);
  EXPECT_THAT(frames, ElementsAre(start + 2)) << "a delayed call by frames waits alike";
}

TEST_F(TimeTest, DelaysOutlastAHiddenOwnerButNotADestroyedOne) {
  const Ref<Script> hidden = Node::Make("hidden")->Add<Script>();
  const Ref<Script> destroyed = Node::Make("destroyed")->Add<Script>();
  for (const Ref<Script>& owner : {hidden, destroyed}) {
    // Both are due two frames on.
    XFrameUtils::DelayCall(*owner, Frames{3}, witness.Noting(owner->GetNode().Name()));
    // Two frames here fall due together with the three of the delayed call, because that one
    // counts its first check. The hidden owner's two notes therefore arrive in the same step.
    WaitHandle::StartAfterFrames(*owner, 2, witness.Noting(owner->GetNode().Name()));
  }
  hidden->GetNode().SetActive(false);
  // Destroying the owner drops both of its delays, while hiding the other only takes it out of
  // sight.
  destroyed->GetNode().Destroy();
  Step();
  EXPECT_THAT(witness.notes, IsEmpty());
  Step();
  EXPECT_THAT(witness.notes, ElementsAre("hidden", "hidden"));
}

TEST_F(TimeTest, WaitingForAnIDoneEndsWhenItIsDone) {
  struct Job : Object, IDone {
    bool IsDone() const override { return done; }
    bool done = false;
  } job;
  const RoutineHandle waiting = RoutineUtils::StartRoutine(witness, &job);
  Step(2);
  EXPECT_TRUE(waiting);
  job.done = true;
  // A job that is already done gives a handle that has finished at once. The earlier wait sees the
  // change only at the next step.
  EXPECT_FALSE(RoutineUtils::StartRoutine(witness, &job));
  Step();
  EXPECT_FALSE(waiting);
}

TEST_F(TimeTest, ATimerRunsItsCallbacksInOrderAndReturnsToThePool) {
  Timer& timer = Timer::Creator(Frames{0}, witness.Noting("created"));
  // The callbacks are set in a jumbled order to show that the timer's own stages decide when each
  // one runs.
  timer.OnDestroy(witness.Noting("destroy"))
      ->SetCallBack(witness.Noting("due"))
      ->OnStart(witness.Noting("start"))
      ->OnAwake(witness.Noting("awake"));
  EXPECT_THAT(witness.Take(), ElementsAre("created"));
  // With a delay of 0 frames, awake, start and due all come in one step; destroy follows in the
  // next.
  Step();
  EXPECT_THAT(witness.Take(), ElementsAre("awake", "start", "due"));
  Step();
  EXPECT_THAT(witness.Take(), ElementsAre("destroy"));
  EXPECT_EQ(timer.Myself(), nullptr);
  // The pool hands the same object out again, so a reference kept past a timer's end may come to
  // mean somebody else's timer.
  EXPECT_EQ(&Timer::GetTimer(), &timer);
}

TEST_F(TimeTest, KilledAndSequencedTimersNeverFire) {
  Timer& killed = Timer::Creator(Seconds{0.1f});
  Timer& held = Timer::Creator(Seconds{0.1f});
  killed.SetCallBack(witness.Noting("killed"));
  held.SetCallBack(witness.Noting("held"));
  // Being in a sequence holds the timer back until Enabled is called on it, even long after its
  // 0.1 s have passed.
  TimerSequence::Create().Add(held);
  Step(2);
  // Two steps are less than the 0.1 s delay, so the timer is killed while still waiting.
  killed.Kill();
  Wait(0.5f);
  EXPECT_THAT(witness.notes, IsEmpty());
  held.Enabled();
  Wait(0.2f);
  EXPECT_THAT(witness.notes, ElementsAre("held"));
}

}  // namespace
}  // namespace kiru
