/*
 * Taps and drags on a stack of overlapping targets to check which of them hear an event through
 * UUIEventMultListener, when a click makes a sound, and what a toggle reports. Handlers leave
 * notes in the witness in the order in which they are called, and Take empties it, so each
 * expectation covers only the input since the last one.
 */
#include "framework/ui/uui_event_mult_listener.h"

#include "framework/audio/audio_module.h"
#include "framework/game_content_test.h"
#include "framework/ui/ui_toggle.h"
#include "support/canvas_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class UiListenerTest : public WithCanvas<GameContentTest> {
 protected:
  UiListenerTest() { LoadMain(); }

  static size_t SoundCount() { return Audio().LiveSounds().size(); }

  // Four targets on top of each other: a, b, c, d from front to back.
  void ShowStack() {
    if (stack) stack->Destroy();
    stack = Show(
        "/d: {EmptyGraphic: {}}, /c: {EmptyGraphic: {}}, /b: {EmptyGraphic: {}}, /a: {EmptyGraphic: {}}");
  }
  Ref<UUIEventMultListener> Listener(const std::string& name, int layerNum = 1, bool sound = false) {
    return UUIEventMultListener::Get(stack->Require(name), layerNum, sound);
  }
  void HearClicks(const std::string& name, int layerNum) {
    Listener(name, layerNum)->OnClick.Add(&witness, witness.Noting(name));
  }
  void DragOnce() {
    Down({});
    Move({20, 0});
    Up();
  }

  Ref<Node> stack;
};

TEST_F(UiListenerTest, OnlyAPlainClickPlaysTheSoundEvenIfItDestroysTheListener) {
  ShowStack();
  const auto listener = Listener("a", 1, true);
  listener->OnClickRetData.Add(&witness, witness.Noting("data"));
  Tap({});
  EXPECT_THAT(witness.Take(), ElementsAre("data"));
  EXPECT_EQ(SoundCount(), 0u);
  // Get hands back the listener made above, with its data handler and its sound: the false here
  // does not silence it. The handler destroys the whole stack in the middle of the click, yet the
  // sound still has to play.
  Listener("a", 1, false)->OnClick.Add(&witness, [this] { stack->Destroy(); });
  Tap({});
  EXPECT_THAT(witness.Take(), ElementsAre("data"));
  EXPECT_EQ(SoundCount(), 1u);
}

TEST_F(UiListenerTest, AnEventIsPassedAsDeepAsTheLayerCountAllowsAndNeverComesBack) {
  // Counting starts at the listener's own node: a is 1, b is 2 and c is 3, so 3 is the first count
  // that reaches c. b takes up a layer although nothing listens there. A count of 0 sets no limit,
  // which is also how c lets d hear the click.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {1, {"a"}}, {2, {"a"}}, {3, {"a", "c", "d"}}, {0, {"a", "c", "d"}}};
  for (const auto& [layerNum, heard] : cases) {
    ShowStack();
    HearClicks("a", layerNum);
    HearClicks("c", 0);
    HearClicks("d", 0);
    Tap({});
    EXPECT_THAT(witness.Take(), ElementsAreArray(heard)) << layerNum;
    EXPECT_EQ(SoundCount(), 0u);
  }
}

// The hovered target is a child of the listening node, so it is the first layer below the listener.
TEST_F(UiListenerTest, AHoveredChildCountsAsALayer) {
  // Here a is 1, the icon 2, b 3 and c 4, so it takes 4 to reach c.
  const std::pair<int, std::vector<std::string>> cases[] = {{3, {"a"}}, {4, {"a", "c", "d"}}};
  for (const auto& [layerNum, heard] : cases) {
    if (stack) stack->Destroy();
    stack = Show(
        "/d: {EmptyGraphic: {}}, /c: {EmptyGraphic: {}}, /b: {EmptyGraphic: {}}, "
        "/a: {/icon: {EmptyGraphic: {}}}");
    HearClicks("a", layerNum);
    HearClicks("c", 0);
    HearClicks("d", 0);
    Tap({});
    EXPECT_THAT(witness.Take(), ElementsAreArray(heard)) << layerNum;
  }
}

TEST_F(UiListenerTest, LayerNamesChooseTheReceiver) {
  ShowStack();
  // With names instead of a count, the click skips b although b listens, and goes straight to c,
  // whose own count of 1 ends it there.
  UUIEventMultListener::Get(stack->Require("a"), {"a", "c"})->OnClick.Add(&witness, witness.Noting("a"));
  HearClicks("b", 1);
  HearClicks("c", 1);
  Tap({});
  EXPECT_THAT(witness.Take(), ElementsAre("a", "c"));
}

TEST_F(UiListenerTest, AnUnheardDragIsPassedOnButNotByTheDragOnlyListener) {
  ShowStack();
  Listener("a", 0);
  Listener("b")->OnDragging.Add(&witness, witness.Noting("b"));
  Listener("c")->OnDragging.Add(&witness, witness.Noting("c"));
  DragOnce();
  EXPECT_THAT(witness.Take(), ElementsAre("b"));

  Listener("a")->Destroy();
  // Without a handler this listener keeps the drag to itself, unlike the one before it. Once it
  // has one, its count of 0 carries the drag to both b and c.
  const auto dragOnly = UUDragEventMultListener::Get(stack->Require("a"), 0);
  DragOnce();
  EXPECT_THAT(witness.Take(), IsEmpty());
  dragOnly->OnDragWithData.Add(&witness, witness.Noting("a"));
  DragOnce();
  EXPECT_THAT(witness.Take(), ElementsAre("a", "b", "c"));
}

TEST_F(UiListenerTest, AToggleTellsOnFromOff) {
  const auto toggle = Show("/box: {UIToggle: {}, EmptyGraphic: {}}")->Require<UIToggle>("box");
  toggle->onValueTrue.Add(&witness, witness.Noting("on"));
  toggle->onValueFalse.Add(&witness, witness.Noting("off"));
  Tap({});
  Tap({});
  EXPECT_THAT(witness.Take(), ElementsAre("on", "off"));
}

}  // namespace
}  // namespace kiru
