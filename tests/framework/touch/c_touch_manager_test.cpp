/*
 * Feeds fingers and mouse into the touch manager and checks who hears of them and in what order. A
 * new touch is announced through TouchActions, and listeners registered for a finger index hear
 * its moves, holds and release. Interface controls can keep a touch from the announcement and from
 * buttons in the world, but not from the finger listeners.
 */
#include "framework/touch/c_touch_manager.h"

#include "framework/framework_test.h"
#include "framework/touch/my_button_game.h"
#include "support/canvas_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchManagerTest : public WithCanvas<FrameworkTest> {
 protected:
  TouchManagerTest() {
    manager.TouchActions.Add(&witness, [this](const VTouch& touch) { begun.push_back(touch.TouchIndex); });
  }
  // The listener is registered under the index it has at this moment, so TouchIndex must be set
  // before this call.
  void Follow(CTouchListener& listener, const std::string& name) {
    listener.MoveAction.Add(&witness, witness.Noting(name + " move"));
    listener.HoldAction.Add(&witness, witness.Noting(name + " hold"));
    listener.ReleaseAction.Add(&witness, witness.Noting(name + " release"));
    manager.AddListener(listener.TouchIndex, listener);
  }

  CTouchManager& manager = CTouchManager::Instance();
  Input& input = Global<Input>();
  CTouchListener first, second;
  std::vector<int> begun;
};

TEST_F(TouchManagerTest, ElevenFingersAreReportedAndTwelveAreNot) {
  for (int finger = 0; finger < 11; ++finger) input.FingerDown(finger, {});
  Step();
  EXPECT_EQ(begun.size(), 11u);
  Follow(first, "first");
  // This is the twelfth finger, with the other eleven still down. The listener follows the first
  // of those and would note a hold, so its silence shows that the whole step goes unreported.
  Down({}, 11);
  EXPECT_EQ(begun.size(), 11u);
  EXPECT_THAT(witness.Take(), IsEmpty());
}

TEST_F(TouchManagerTest, TheLastListenerHearsFirstAndMayRemoveAnother) {
  Follow(first, "first");
  Follow(second, "second");
  // This runs right after the second listener notes its release and before the first has its turn,
  // so the first is removed in mid-round and never hears of the release.
  second.ReleaseAction.Add(&witness, [this] { manager.RemoveListener(first); });
  Down({});
  Step();
  Move({5, 0});
  Up();
  EXPECT_THAT(witness.Take(),
              ElementsAre("second hold", "first hold", "second move", "first move", "second release"));
}

TEST_F(TouchManagerTest, ATouchOnAControlReachesOnlyTheFingerListeners) {
  Show("/button: {Button: {}, Image: {}}");
  Follow(first, "first");
  Tap({});
  EXPECT_THAT(begun, IsEmpty());
  EXPECT_THAT(witness.Take(), ElementsAre("first release"));
  // Far from the button, the same tap is announced as well.
  Tap({500, 0});
  EXPECT_THAT(begun, ElementsAre(0));
}

TEST_F(TouchManagerTest, TheMouseStandsInForTwoFingersButNeverHidesARealOne) {
  // Set before Follow, which registers under this index.
  second.TouchIndex = 1;
  Follow(first, "left");
  Follow(second, "right");
  input.MouseDown(MouseButton::Left);
  Step();
  input.MouseUp(MouseButton::Left);
  Step();
  input.MouseMove({9, 9});
  Step();
  // With no finger down, the mouse feeds both indexes. The right one holds while only the left
  // button is pressed, and moves are heard with no button down.
  EXPECT_THAT(witness.Take(),
              ElementsAre("right hold", "left release", "right hold", "left move", "right move"));
  Tap({});
  EXPECT_THAT(begun, ElementsAre(0, 0));
  // During a real tap the mouse gives way, so the right listener notes nothing. The two touches
  // begun are one from the mouse and one from this tap.
  EXPECT_THAT(witness.Take(), ElementsAre("left release"));
}

TEST_F(TouchManagerTest, AWorldButtonTakesItsTouchUnlessTheUiIsInTheWay) {
  const auto cover = Show("/cover: {Image: {}}");
  const auto button = Node::Make("button")->Add<MyButton_Game>();
  button->onMouseDown.Add(&witness, witness.Noting("down"));
  button->onMouseDrag.Add(&witness, witness.Noting("drag"));
  button->onClick.Add(&witness, witness.Noting("click"));
  button->onMouseUp.Add(&witness, witness.Noting("up"));
  Tap({});
  EXPECT_THAT(witness.Take(), IsEmpty());
  // With the cover gone, the same tap at the same place reaches the button.
  cover->Destroy();
  Tap({});
  EXPECT_THAT(witness.Take(), ElementsAre("down", "click", "up"));
  EXPECT_TRUE(CTouchManager::ButtonTookTheTouch());
  Down({});
  // The finger leaves the button before it lifts, so the button hears a drag and the release but
  // no click.
  Move({300, 0});
  Up();
  EXPECT_THAT(witness.Take(), ElementsAre("down", "drag", "up"));
}

}  // namespace
}  // namespace kiru
