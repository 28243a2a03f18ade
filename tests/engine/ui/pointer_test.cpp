/*
 * Checks how pointers meet the UI: which nodes lie under a point and in what order, and which
 * actions reach which node. A test builds a node tree from text, moves fingers with Down, Move, Up
 * and Tap, and compares the outcome. Listen fills the `heard` log with one entry per action, so a
 * single comparison covers both the receivers and their order.
 */
#include "engine/core/log.h"
#include "engine/render/bitmaps.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_trigger.h"
#include "support/canvas_test.h"

namespace kiru {
namespace {

using enum PointerAction;
using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public CanvasTest {
 protected:
  void Listen(Ref<Node> node, std::vector<PointerAction> actions = {PointerAction::Down, BeginDrag, Drag,
                                                                    PointerAction::Up, Click, EndDrag}) {
    // Indexed by the number of the action, so the names must stand in the order of the values of
    // PointerAction.
    static constexpr const char* kNames[] = {"down", "begin", "drag", "up", "click", "end"};
    const auto trigger = node->Add<PointerTrigger>();
    for (const PointerAction action : actions) {
      trigger->On(action).Add(node.Get(), [this, node, action](const PointerEvent& event) {
        heard.push_back(
            fmt::format("{} {} {}", node->Name(), kNames[static_cast<int>(action)], event.pointerId));
      });
    }
  }

  std::vector<std::string> heard;
};

// The canvas of order 5 is drawn last and so comes first, while /inner sets no order and keeps its
// turn among its siblings. /cut is 900 wide about x = 200, so it spans -250 to 650 and would cover
// (0, 0) as well, but the mask of /window cuts it off there.
TEST_F(PointerTest, ARayCastGivesTargetsInTheReverseOfTheDrawingOrder) {
  Show(R"(/raised: {Canvas: {order: 5}, /front: {Image: {}}},
          /parent: {Image: {}, /child: {Image: {}}}, /inner: {Canvas: {}, /inTurn: {Image: {}}}, /last: {Image: {}},
          /label: {Text: hello}, /passed: {Image: {target: false}}, /off: {Image: {enabled: false}},
          /hidden: {active: false, Image: {}}, /closed: {scale: 0, Image: {}},
          /ghosts: {CanvasGroup: {target: false}, /ghost: {Image: {}}},
          /window: {pos: [200, 0], ClipMask: {}, /cut: {Rect: {size: 900}, Image: {}}})");
  EXPECT_THAT(NamesAt({0, 0}), ElementsAre("front", "last", "inTurn", "child", "parent"));
  EXPECT_THAT(NamesAt({200, 0}), ElementsAre("cut"));
}

TEST_F(PointerTest, TheTopCamerasCanvasComesFirstAndOnlyWhileThatCameraIsOn) {
  Show("/below: {Image: {}}");
  // Even 99 does not lift this canvas above one whose camera has the greater depth.
  canvas->SetSortingOrder(99);
  const auto page =
      Build("{/cam: {pos: [50, 0], Camera: {depth: 1}}, /ui: {Canvas: /cam, /above: {Image: {}}}}");
  EXPECT_THAT(NamesAt({0, 0}), ElementsAre("above", "below"));
  page->Require("cam")->SetActive(false);
  EXPECT_THAT(NamesAt({0, 0}), ElementsAre("below"));
}

TEST_F(PointerTest, AnAlphaThresholdLetsPointersThroughWhereNothingIsDrawn) {
  Bitmap inkTopLeft = TransparentBitmap(2, 2);
  // Byte 3 is the alpha of the top left pixel: 10 / 255 is about 0.039, which passes the threshold
  // of 0.005. The other three pixels stay at 0.
  inkTopLeft.rgba[3] = 10;
  const auto image = Show("/outline: {Image: {alphaHit: 0.005}}")->Require<Image>("outline");
  image->SetSprite(Sprite::FromBitmap(inkTopLeft));
  EXPECT_THAT(NamesAt({-20, 20}), ElementsAre("outline"));
  EXPECT_THAT(NamesAt({-20, -20}), IsEmpty());
  image->SetSprite(Sprite::FromBitmap(TransparentBitmap(2, 2)));
  EXPECT_THAT(NamesAt({-20, 20}), IsEmpty());
}

TEST_F(PointerTest, AnAlphaThresholdLooksWhereTheFitPutsTheSprite) {
  Bitmap inkTopLeft = TransparentBitmap(40, 40);
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 20; ++column)
      inkTopLeft.rgba[PixelOffset(inkTopLeft, column, row) + 3] = 255;
  }
  // The ink fills the top left quarter of the sprite. Stretched over 200 by 100, the point (-80,
  // 20) lies at 0.1 of the width and 0.3 of the height from the top, so it hits. With "contain"
  // the sprite is a centred square from -50 to 50, and the same point falls beside it.
  const struct {
    const char* size;
    const char* fit;
    Vec2 point;
    bool hit;
  } cases[] = {
      {"[200, 100]", "stretch", {-80, 20}, true}, {"[200, 100]", "contain", {-80, 20}, false},
      {"[200, 100]", "contain", {-20, 20}, true}, {"100", "stretch", {-40, -20}, false},
      {"100", "tile", {-40, -20}, true},
  };
  for (const auto& [size, fit, point, hit] : cases) {
    const auto panel =
        Show(fmt::format("/outline: {{Rect: {{size: {}}}, Image: {{fit: {}, alphaHit: 0.5}}}}", size, fit));
    panel->Require<Image>("outline")->SetSprite(Sprite::FromBitmap(inkTopLeft));
    EXPECT_EQ(NamesAt(point).size(), hit ? 1u : 0u) << fit << " " << size << " at " << point;
    // A panel left standing would add its own "outline" to the names of the next case.
    panel->Destroy();
  }
}

// The finger lands on /face, which has no handler, and the actions rise to /pad. A move of 5 is
// too short to begin a drag, one of 30 begins it, and the three steps with a resting finger add no
// further drag. The click still comes because one node took both the press and the drag.
TEST_F(PointerTest, ActionsRiseToAHandlerAndComeInOrder) {
  Listen(Show("/pad: {/face: {Image: {}}}")->Require("pad"));
  Down({0, 0});
  EXPECT_TRUE(Global<Input>().Pointers()[0].beganOnUi);
  Move({5, 0});
  Move({30, 0});
  Step(3);
  Up();
  EXPECT_THAT(heard,
              ElementsAre("pad down 0", "pad begin 0", "pad drag 0", "pad up 0", "pad click 0", "pad end 0"));
}

TEST_F(PointerTest, EachFingerStaysWithWhatItPressedAndClicksOnlyThere) {
  const auto panel = Show("/a: {Image: {}}, /b: {pos: [300, 0], Image: {}}");
  Listen(panel->Require("a"));
  Listen(panel->Require("b"));
  Down({0, 0});
  Down({300, 0}, 1);
  // Finger 0 is now over /b, yet its drag and its release still go to /a. It earns no click, since
  // it let go away from what it pressed.
  Move({300, 0});
  Up();
  Up(1);
  EXPECT_THAT(heard, ElementsAre("a down 0", "b down 1", "a begin 0", "a drag 0", "a up 0", "a end 0",
                                 "b up 1", "b click 1"));
}

// Here the press belongs to the item and the drag to the list above it. The item still gets its
// up, so it can't stay pressed, but it loses the click although the finger never left it.
TEST_F(PointerTest, ADragOfTheListAboveReleasesAButtonWithoutAClick) {
  const auto panel = Show("/list: {/item: {Image: {}}}");
  Listen(panel->Require("list"), {BeginDrag});
  Listen(panel->Require("list/item"), {PointerAction::Down, PointerAction::Up, Click});
  Down({0, 0});
  Move({30, 0});
  Up();
  EXPECT_THAT(heard, ElementsAre("item down 0", "list begin 0", "item up 0"));
}

TEST_F(PointerTest, ACancelledTouchEndsWithoutAClick) {
  Listen(Show("/a: {Image: {}}")->Require("a"));
  Down({0, 0});
  Global<Input>().CancelAll();
  // The cancelled press is delivered by this step; no Up is called.
  Step();
  EXPECT_THAT(heard, ElementsAre("a down 0", "a up 0"));
}

TEST_F(PointerTest, AHandlerMayFailOrDestroyItsOwnNode) {
  const auto node = Show("/a: {Image: {}}")->Require("a");
  node->Add<PointerTrigger>()->On(PointerAction::Down).Add(node.Get(), [] { Fail("oops"); });
  // This trigger was added before the one from Listen, so the node is gone by the time the drag
  // would be logged, and no later action is heard. The failure in the down handler, in contrast,
  // does not keep "a down 0" from the log.
  node->Add<PointerTrigger>()->On(Drag).Add(node.Get(), [node] { node->Destroy(); });
  Listen(node);
  Down({0, 0});
  Move({30, 0});
  Up();
  EXPECT_THAT(heard, ElementsAre("a down 0", "a begin 0"));
  EXPECT_EQ(TakeFailures().size(), 1u);
}

// What a finger would reach is what a tap there clicks: never a button under a page that covers it.
TEST_F(PointerTest, TheTakerAtAPointIsWhatATapThereClicks) {
  // /back has no image of its own and is reached through /face. /page has no button but lies over
  // /covered, so a tap at (300, 0) clicks nothing; /again sits at (300, 60) and lies above the
  // page.
  const auto panel = Show(R"(/back: {pos: [-300, 0], Button: {}, /face: {Image: {}}},
                             /covered: {pos: [300, 0], Button: {}, Image: {}},
                             /page: {pos: [300, 0], Image: {}, /again: {pos: [0, 60], Rect: {size: 40}, Button: {}, Image: {}}})");
  int clicks = 0;
  for (const char* name : {"back", "covered", "page/again"}) {
    panel->Require<Button>(name)->onClick.Add(panel.Get(), [&clicks] { ++clicks; });
  }
  const struct {
    Vec2 point;
    const char* taker;
  } cases[] = {{{-300, 0}, "back"}, {{300, 0}, nullptr}, {{300, 60}, "again"}, {{0, 0}, nullptr}};
  for (const auto& [point, taker] : cases) {
    const Ref<Node> found = Pointers().TakerAt(Click, OnScreen(point));
    EXPECT_EQ(found ? found->Name() : "nothing", taker ? taker : "nothing") << point;
    // `clicks` runs on through all the cases, so each one compares the difference.
    const int before = clicks;
    Tap(point);
    EXPECT_EQ(clicks - before, taker ? 1 : 0) << point;
  }
  EXPECT_FALSE(Pointers().TakerAt(Drag, OnScreen({-300, 0}))) << "a button takes no drag";
}

TEST_F(PointerTest, APressSelectsAControlUntilTheNextPressOrUntilItIsHidden) {
  const auto button = Show("/button: {Button: {}, /face: {Image: {}}}")->Require("button");
  Tap({0, 0});
  EXPECT_TRUE(Pointers().Selected() == button);
  Tap({500, 0});
  EXPECT_FALSE(Pointers().Selected());
  Tap({0, 0});
  // No press follows, so hiding the node must be enough to end the selection.
  button->SetActive(false);
  EXPECT_FALSE(Pointers().Selected());
}

TEST_F(PointerTest, AButtonSquashesWhileHeldAndRecoversEvenIfItsClickHidesIt) {
  const auto button = Show("/button: {Button: {}, Image: {}}")->Require<Button>("button");
  button->onClick.Add(button.Get(), [button] { button->GetNode().SetActive(false); });
  Down({0, 0});
  Wait(0.5f);
  EXPECT_LT(button->Squash().y, 0.95f);
  // The squash is kept apart from the node's own scale, which stays as it was set.
  EXPECT_EQ(button->GetNode().LocalScale(), Vec3(1));
  Up();
  EXPECT_FALSE(button->GetNode().IsActive());
  // The click handler hid the node during Up, and no Wait follows, so the squash can't depend on
  // an animation that plays on afterwards.
  EXPECT_EQ(button->Squash(), Vec2(1));
}

TEST_F(PointerTest, AToggleShowsItsMarkAndReportsOnlyChanges) {
  const auto toggle = Show("/box: {Toggle: tick, Image: {}, /tick: {}}")->Require<Toggle>("box");
  const auto tick = toggle->GetNode().Require("tick");
  std::vector<bool> values;
  toggle->onValueChanged.Add(toggle.Get(), [&](bool on) { values.push_back(on); });
  EXPECT_FALSE(tick->IsActive());
  Tap({0, 0});
  // The tap already switched it on, so this call changes nothing and adds no value to the list.
  toggle->SetOn(true);
  EXPECT_TRUE(tick->IsActive());
  Tap({0, 0});
  EXPECT_THAT(values, ElementsAre(true, false));
}

}  // namespace
}  // namespace kiru
