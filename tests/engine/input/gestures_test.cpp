/*
 * Plays finger events into the global Input and checks which reports Gestures sends, and in what
 * order. The fixture puts a listener on each report, and all of them add words to one string, so a
 * test compares the whole sequence at once. The reports come while frames run, through Step or a
 * direct Update.
 */
#include "engine/input/gestures.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

constexpr Vec2 kOnToy{960, 540};
constexpr Vec2 kOnNothing{100, 100};

class GestureTest : public EngineTest {
 protected:
  GestureTest() {
    gestures.AddCamera(root->Require<Camera>("camera"));
    const std::pair<const char*, Gestures::Report*> reports[] = {
        {"down", &gestures.touchStarted}, {"up", &gestures.touchEnded},  {"grab", &gestures.dragStarted},
        {"drag", &gestures.dragged},      {"drop", &gestures.dragEnded}, {"start", &gestures.swipeStarted},
        {"swipe", &gestures.swiped},      {"stop", &gestures.swipeEnded}};
    for (const auto& [name, report] : reports) {
      report->Add(root.Get(), [this, name = name](const Gesture& gesture) {
        heard += fmt::format("{}{}{} ", name, gesture.finger, gesture.picked ? "*" : "");
        travelled += gesture.delta;
      });
    }
  }

  // Comes down at the first point, visits the others, resting at each, and lifts.
  void Stroke(std::initializer_list<Vec2> points) {
    input.FingerDown(5, *points.begin());
    for (const Vec2 point : points) {
      input.FingerMove(5, point);
      Step(3);
    }
    input.FingerUp(5);
    Step(2);
  }

  Input& input = Global<Input>();
  Gestures& gestures = Global<Gestures>();
  Ref<Node> root = Build("{/camera: {Camera: {}}, /toy: {Box: 2}}");
  std::string heard;  // A star marks a report that picked something.
  Vec2 travelled{0};
};

TEST_F(GestureTest, AWobblyTapIsStillATap) {
  Stroke({kOnToy, kOnToy + Vec2(5, 5)});
  EXPECT_EQ(heard, "down0* up0* ");
}

TEST_F(GestureTest, ATouchThatBeginsOnAColliderIsADragWhereverItGoes) {
  // The 5 unit move brings no report; the 50 unit one brings the grab and the first drag. The
  // deltas still sum to (-860, -440), the whole way from the first touch.
  Stroke({kOnToy, kOnToy + Vec2(5, 0), kOnToy + Vec2(50, 0), kOnNothing});
  EXPECT_EQ(heard, "down0* grab0 drag0 drag0 drop0 up0 ");
  EXPECT_EQ(travelled, kOnNothing - kOnToy);
}

TEST_F(GestureTest, ATouchThatBeginsOnNothingIsASwipeWhileAnotherFingerRests) {
  input.FingerDown(1, kOnToy);
  Stroke({kOnNothing, kOnToy});
  // The last star depends on where the finger lifts: it began on nothing but ends over the toy.
  EXPECT_EQ(heard, "down0* down1 start1 swipe1 stop1 up1* ");
}

TEST_F(GestureTest, ACancelledDragEndsButPicksNothing) {
  input.FingerDown(1, kOnToy);
  // At 100 pixels to a unit the toy reaches 100 from its centre, so the finger is still over it,
  // and the missing star on "up" is due to the cancelling.
  input.FingerMove(1, kOnToy + Vec2(50, 0));
  Step(2);
  input.CancelAll();
  Step(2);
  EXPECT_EQ(heard, "down0* grab0 drag0 drop0 up0 ");
}

TEST_F(GestureTest, ATouchThatBeginsOnTheUiOnlyStartsAndEnds) {
  input.FingerDown(1, kOnToy);
  // Begun by hand, because pointer 0 must exist before it can be marked, and be marked before
  // Update looks at it.
  input.BeginFrame();
  input.MarkBeganOnUi(0);
  gestures.Update();
  input.FingerMove(1, kOnToy + Vec2(50, 0));
  input.FingerUp(1);
  Step(3);
  EXPECT_EQ(heard, "down0 up0 ");
}

TEST_F(GestureTest, AFailingListenerDoesNotKeepTheEndFromTheOthers) {
  bool ended = false;
  gestures.touchEnded.Add(root.Get(), [] { Fail("broken toy"); });
  gestures.touchEnded.Add(root.Get(), [&] { ended = true; });
  Stroke({kOnToy});
  EXPECT_TRUE(ended);
  EXPECT_EQ(TakeFailures().size(), 1u);
}

}  // namespace
}  // namespace kiru
