/*
 * Runs tweens and sequences frame by frame on one node and checks where it is and which callbacks
 * ran. Note makes callbacks that append to a shared list, so that order and absence can both be
 * asserted. A step is a sixtieth of a second, and the tests count steps up to just before and just
 * on the frame where something is due.
 */
#include "engine/anim/tween.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Action Note(std::string what) {
    // The text is captured by copy, since the callback runs long after this call has returned.
    return [this, what] { notes.push_back(what); };
  }
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Node::Make("node");
  std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesOutAndEndsOnItsFrameEvenOnAnInactiveNode) {
  node->SetActive(false);
  const Tween tween = TweenLocalX(node, 8, 0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  Step(15);
  // Halfway in time the default ease has covered three quarters: 1 - 0.5 * 0.5 = 0.75, and 8 *
  // 0.75 = 6.
  EXPECT_NEAR(X(), 6, 1e-4f);
  Step(14);
  EXPECT_TRUE(tween);
  Step();
  EXPECT_FALSE(tween);
  EXPECT_EQ(X(), 8);
  EXPECT_THAT(notes, ElementsAre("start", "end"));
}

TEST_F(TweenTest, NothingRunsInsideTheCallThatMakesIt) {
  // Even with no duration a tween waits for the next step, and so does the one made inside the
  // callback: 1 on the first step, 2 on the second.
  TweenLocalX(node, 1, 0).OnComplete([this] { TweenLocalX(node, 2, 0); });
  EXPECT_EQ(X(), 0);
  Step();
  EXPECT_EQ(X(), 1);
  Step();
  EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEnds) {
  TweenLocalX(node, 20, 1).SetEase(Ease::Linear).SetDelay(1);
  Step(30);
  // Moved during the delay, so the tween runs from 10 to 20 and is at 15 half a second in. Had it
  // read the start when made, it would be at 10.
  node->SetLocalXY({10, 0});
  Step(60);
  EXPECT_NEAR(X(), 15, 1e-3f);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrOwner) {
  const Ref<Node> owner = Node::Make("owner");
  const Ref<Node> doomed = Node::Make("doomed");
  // Here the owner is not the node being moved: the node lives on, but its tween goes with the
  // owner.
  TweenLocalX(node, 1, 1).SetOwner(owner).OnComplete(Note("owned"));
  TweenAlpha(doomed->Add<SpriteRenderer>(), 0, 1).OnComplete(Note("faded"));
  TweenSequence(owner).Append(TweenLocalY(node, 1, 1)).AppendCallback(Note("sequence"));
  owner->Destroy();
  doomed->Destroy();
  Wait(2);
  EXPECT_THAT(node->LocalPosition(), IsNear2D(0, 0));
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_THROW(TweenLocalX(doomed, 1, 1), Error);
}

TEST_F(TweenTest, KillsAndCompletesFromOutsideFromCallbacksAndByTarget) {
  Tween self;
  // Captured by reference, because the handle is assigned after the lambda has been made.
  self = TweenLocalX(node, 5, 1).OnUpdate([&] { self.Complete(); }).OnComplete(Note("self"));
  const Tween late = TweenLocalY(node, 5, 1).OnComplete(Note("late"));
  Step();
  late.Kill();
  // Completing a killed tween does nothing: y keeps the little it moved in one frame and no note
  // is added.
  late.Complete();
  EXPECT_EQ(X(), 5);
  EXPECT_LT(node->LocalPosition().y, 1);

  TweenScale(node, 3, 1).SetDelay(1).OnComplete(Note("scale"));
  const Tween endless = TweenLocalX(node, 9, 1).SetLoops(Tween::kForever);
  // The scale tween jumps to its end although its delay is still running. The endless one has no
  // end to jump to, so it just dies and x stays 5.
  CompleteTweens(node);
  EXPECT_FALSE(endless);
  TweenLocalX(node, 7, 1).OnComplete(Note("killed"));
  KillTweens(node);
  Wait(3);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(node->LocalScale().x, 3);
  EXPECT_THAT(notes, ElementsAre("self", "scale"));
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItself) {
  // The error is collected instead of stopping the step: this tween still reaches its end and its
  // completion, and the next one runs too.
  TweenLocalX(node, 1, 0).OnUpdate([] { Fail("oops"); }).OnComplete(Note("end"));
  TweenLocalY(node, 1, 0);
  Step();
  EXPECT_EQ(TakeFailures().size(), 1u);
  EXPECT_THAT(node->LocalPosition(), IsNear2D(1, 1));
  EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(TweenTest, Loops) {
  const struct {
    LoopType type;
    float inSecondPass, atEnd;
  } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
  for (const auto& [type, inSecondPass, atEnd] : cases) {
    node->SetLocalXY({0, 0});
    TweenLocalX(node, 4, 1).SetEase(Ease::Linear).SetLoops(2, type);
    // A quarter into the second pass, one unit of the four: 0 + 1 for Restart, 4 - 1 for Yoyo, 4 +
    // 1 for Incremental.
    Step(75);
    EXPECT_NEAR(X(), inSecondPass, 1e-3f);
    Step(45);
    EXPECT_EQ(X(), atEnd);
  }
}

// Both tweens change the same position at once. Each must add its own progress rather than write
// an absolute place, or the later would erase the earlier.
TEST_F(TweenTest, RelativeMovesAddUp) {
  TweenPosition(node, {3, 0, 0}, 1).SetRelative();
  TweenPosition(node, {1, -2, 0}, 1).SetRelative().SetEase(Ease::OutBounce);
  Step(60);
  EXPECT_THAT(node->Position(), IsNear2D(4, -2));
}

TEST_F(TweenTest, TurnsTheShortWayUnlessRelative) {
  node->SetLocalRotation(10);
  TweenLocalRotation(node, -30, 1).SetEase(Ease::Linear);
  Step(30);
  // From 10 to -30 is 40 degrees backwards; halfway is -10, which is read back as 350.
  EXPECT_NEAR(node->LocalRotation(), 350, 0.01f);
  Step(30);
  TweenLocalRotation(node, 360, 1)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopType::Incremental);
  // It starts at 330, and 1.25 turns add 450: 780 less two full turns is 60.
  Step(75);
  EXPECT_NEAR(node->LocalRotation(), 60, 0.01f);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverLongTheStep) {
  // At scale 1000 a single step spans the whole 0.9 seconds, yet the callbacks must come in order
  // of time rather than of insertion. At 0.7 an end comes before a start.
  for (const float timeScale : {1.f, 1000.f}) {
    Time().SetScale(timeScale);
    notes.clear();
    TweenSequence(node)
        .Insert(0.7f, TweenLocalX(node, 0, 0.2f).OnStart(Note("third starts")))
        .Insert(0, TweenLocalX(node, 5, 0.7f).OnComplete(Note("first ends")))
        .Insert(0.1f, TweenLocalY(node, 5, 0.1f).OnComplete(Note("second ends")))
        .AppendCallback(Note("last"))
        .OnComplete(Note("done"));
    Step(54);
    EXPECT_THAT(notes, ElementsAre("second ends", "first ends", "third starts", "last", "done"));
    EXPECT_EQ(X(), 0);
  }
}

TEST_F(TweenTest, ALoopingSequenceRepeatsFromWhereItFirstBegan) {
  const Tween sequence =
      TweenSequence(node)
          .Append(TweenLocalX(node, 2, 1).SetRelative().SetEase(Ease::Linear).OnComplete(Note("there")))
          .AppendInterval(1)
          .SetLoops(Tween::kForever);
  Step(90);
  EXPECT_NEAR(X(), 2, 1e-3f);
  // 270 frames are 4.5 seconds, half a second into the third pass of 2 seconds. The relative move
  // starts from 0 again each time, so x is 1 and not 5.
  Step(180);
  EXPECT_NEAR(X(), 1, 1e-3f);
  sequence.Kill();
  Step(60);
  EXPECT_NEAR(X(), 1, 1e-3f);
  EXPECT_THAT(notes, ElementsAre("there", "there"));
}

TEST_F(TweenTest, ASequenceCanBeKilledByItsOwnCallback) {
  const Sequence sequence = TweenSequence(node);
  // The handle is captured by copy, so the callback does not depend on the local. Killing from
  // inside must also stop the steps that follow, in the same frame or later.
  sequence.AppendCallback([sequence] { sequence.Kill(); })
      .Append(TweenLocalX(node, 1, 0))
      .OnComplete(Note("done"));
  Step(2);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, APathReportsEachWaypointAndFacesAhead) {
  std::vector<int> reached;
  TweenPath(
      node, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1,
      {.type = PathType::Linear, .lookAhead = 0.001f, .onWaypoint = [&](int i) { reached.push_back(i); }})
      .SetEase(Ease::Linear);
  // The path is 1 + 3 = 4 long, so its corner is due after a quarter of the time, on frame 15; one
  // frame earlier just the start has been reported.
  Step(14);
  EXPECT_THAT(reached, ElementsAre(0));
  Step(16);
  EXPECT_THAT(node->Position(), IsNear2D(1, 1));
  Step(30);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2));
  // The last leg points straight up, and the node keeps facing that way at the end.
  EXPECT_NEAR(node->Rotation(), 90, 0.1f);
}

TEST_F(TweenTest, PunchAndShakeSwingBothWaysAndComeBack) {
  node->SetLocalRotation(45);
  TweenPunchPosition(node, {2, 0, 0}, 0.5f);
  TweenShakeRotation(node, 0.5f, {.strength = 20, .randomness = 20, .fadeOut = false});
  Step(6);
  EXPECT_NEAR(X(), 2, 1e-3f);
  // The swing is around the 45 degrees it had: more than 15 of the strength of 20 to one side,
  // then to the other, and back to 45 on frame 30.
  EXPECT_GT(node->LocalRotation(), 60);
  Step(6);
  EXPECT_LT(X(), -1);
  EXPECT_LT(node->LocalRotation(), 30);
  Step(18);
  EXPECT_NEAR(X(), 0, 1e-3f);
  EXPECT_NEAR(node->LocalRotation(), 45, 1e-2f);
}

TEST_F(TweenTest, CountsUpToTheExactNumber) {
  std::vector<int> counts;
  TweenCount(node, 0, 6, 3 * Clock::kFrameSeconds, [&](int count) {
    counts.push_back(count);
  }).SetEase(Ease::Linear);
  Step(5);
  // Three frames for six gives 2 a frame. The starting 0 is not reported, and the two spare steps
  // add no further call.
  EXPECT_THAT(counts, ElementsAre(2, 4, 6));
}

}  // namespace
}  // namespace kiru
