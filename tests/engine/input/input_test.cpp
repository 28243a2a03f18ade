/*
 * Drives an Input of its own in each test with finger and mouse events, then reads the phases that
 * BeginFrame makes visible. Events that arrive together may need several frames to show, and Drain
 * runs those frames and spells them out.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace kiru {
namespace {

// Runs frames until nothing is down, and spells out what they showed: "0B" is pointer 0 beginning.
std::string Drain(Input& input) {
  std::string frames;
  // The length limit ends the loop even if a pointer never goes away.
  for (input.BeginFrame(); !input.Pointers().empty() && frames.size() < 100; input.BeginFrame()) {
    if (!frames.empty()) frames += ' ';
    for (const Touch& touch : input.Pointers()) {
      // The letters follow the numeric order of TouchPhase, so reordering that enum changes what
      // the tests read.
      frames += std::to_string(touch.id) + "BMSEC"[static_cast<int>(touch.phase)];
    }
  }
  return frames;
}

TEST(Input, AFlickWithinOneFrameIsSpreadOverThree) {
  Input input;
  input.FingerDown(7, {10, 10});
  input.FingerMove(7, {50, 10});
  input.FingerUp(7);
  EXPECT_EQ(Drain(input), "0B 0M 0E");
  EXPECT_EQ(input.PointerPosition(), Vec2(50, 10));
}

TEST(Input, TwoClicksWithinOneFrameStayTwoAndKeepPointerZero) {
  Input input;
  for (int i = 0; i < 2; ++i) {
    input.MouseDown(MouseButton::Left);
    input.MouseUp(MouseButton::Left);
  }
  EXPECT_EQ(Drain(input), "0B 0E 0B 0E");
}

TEST(Input, FingersTakeTheLowestFreeIdAndRestWithoutMoving) {
  Input input;
  input.FingerDown(40, {0, 0});
  input.FingerDown(41, {5, 5});
  input.BeginFrame();
  input.FingerUp(40);
  input.FingerMove(41, {8, 9});
  input.BeginFrame();
  // Finger 40 is still listed in the frame that shows its end, so finger 41 is at index 1. It went
  // from (5, 5) to (8, 9).
  EXPECT_EQ(input.Touches()[1].delta, Vec2(3, 4));

  input.FingerDown(42, {1, 1});
  input.BeginFrame();
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_EQ(input.Touches()[0].id, 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(input.Touches()[0].delta, Vec2(0, 0));
  // Id 0 is free again once the end has been shown, but the newcomer is listed after the older
  // finger: the order is by arrival, not by id.
  EXPECT_EQ(input.Touches()[1].id, 0);
}

TEST(Input, AFingerIsNeverTheMouseAndTheMouseIsNeverATouch) {
  Input input;
  input.FingerDown(0, {3, 3});
  input.BeginFrame();
  EXPECT_TRUE(input.PointerWentDown());
  EXPECT_FALSE(input.MouseHeld(MouseButton::Left));
  input.FingerUp(0);
  Drain(input);

  input.MouseMove({9, 9});
  input.MouseDown(MouseButton::Left);
  input.MouseDown(MouseButton::Right);
  input.BeginFrame();
  EXPECT_TRUE(input.Touches().empty());
  EXPECT_EQ(input.Pointers().size(), 1u);
  EXPECT_TRUE(input.MouseWentDown(MouseButton::Right));
  EXPECT_EQ(input.PointerPosition(), Vec2(9, 9));
}

TEST(Input, CancellingEndsWhatHasBegunAndForgetsTheRest) {
  Input input;
  input.FingerDown(1, {0, 0});
  input.BeginFrame();
  input.FingerDown(2, {0, 0});
  input.CancelAll();
  input.FingerMove(1, {9, 9});
  input.FingerUp(1);
  // Finger 1 had been shown as pointer 0 and is cancelled; finger 2 had not, so it never appears.
  // The later move and lift of finger 1 find nothing to act on.
  EXPECT_EQ(Drain(input), "0C");
}

}  // namespace
}  // namespace kiru
