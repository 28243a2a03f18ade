/*
 * Tests where rectangles end up: anchors, reparenting, image sizes, canvas scaling and rows, then
 * how a scroll view moves its content. Expected values are worked out from a canvas of 1920 by
 * 1080 with its origin in the middle and 100 units to one of the world. Rows and a moved camera
 * need a Step before they are read, while anchors take effect at once.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/scroll_view.h"
#include "support/canvas_test.h"

namespace kiru {
namespace {

using UiLayoutTest = CanvasTest;

TEST_F(UiLayoutTest, AnchorsPlaceAndSizeARectangleAtOnceEvenWhileInactive) {
  const struct {
    std::string rect;
    Vec2 position, size;
  } cases[] = {
      {"{}", {10, 20}, {100, 100}},
      {"top-left", {-950, 560}, {100, 100}},
      {"{anchor: [0.75, 0], size: [30, 40]}", {490, -520}, {30, 40}},
      {"fill", {10, 20}, {1920, 1080}},
      {"{anchor: fill-bottom, size: [-200, 141], pivot: bottom-left}", {-950, -520}, {1720, 141}},
  };
  // An anchor gives a point of the parent to which the position is added: for top-left, -960 + 10
  // = -950 and 540 + 20 = 560. On a stretched axis the size is added to the parent's: 1920 - 200 =
  // 1720.
  for (const auto& [yaml, position, size] : cases) {
    const auto rect = Show("/a: {active: false, pos: [10, 20], Rect: " + yaml + "}")->Require<UiRect>("a");
    EXPECT_THAT(rect->GetNode().Position() * 100.0f, IsNear2D(position.x, position.y)) << yaml;
    EXPECT_THAT(rect->AnchoredPosition(), IsNear2D(10, 20)) << yaml;
    EXPECT_EQ(rect->Size(), size) << yaml;
  }
}

TEST_F(UiLayoutTest, ChildrenKeepTheirAnchoredPositionsThroughResizingAndCloning) {
  const auto panel = Show("/box: {Rect: {}, /inner: {Rect: fill, /corner: {Rect: right, pos: [-5, 0]}}}");
  const auto corner = panel->Require("box/inner/corner");
  panel->Require<UiRect>("box")->SetSize({400, 100});
  // The right edge of a box 400 wide is at 200, less 5. Under the panel the clone's edge is at
  // 960, which gives 955.
  EXPECT_THAT(corner->LocalPosition(), IsNear2D(195, 0));
  EXPECT_THAT(corner->Clone(panel)->LocalPosition(), IsNear2D(955, 0));
}

TEST_F(UiLayoutTest, ANewParentKeepsTheWorldPositionAndTweensGoByTheNewAnchor) {
  const auto panel = Show("/box: {Rect: {}}, /item: {Rect: top}");
  const auto item = panel->Require<UiRect>("item");
  item->GetNode().SetParent(panel->Require("box"));
  // The item was at 540, the panel's top. The top of the box, 100 high, is at 50, so the same
  // place is now 540 - 50 = 490 from its anchor. The tween's -10 counts from there too and ends at
  // 50 - 10 = 40.
  EXPECT_THAT(item->AnchoredPosition(), IsNear2D(0, 490));
  TweenAnchoredY(item, -10, 0.1f);
  Wait(0.2f);
  EXPECT_THAT(item->GetNode().LocalPosition(), IsNear2D(0, 40));
}

TEST_F(UiLayoutTest, AnImageTakesItsSpritesSizeUnlessItIsGivenOneOrStretches) {
  AddSprite("wide", {3, 0.5f});
  const auto panel =
      Show("/a: {Image: wide}, /b: {Image: wide, Rect: {size: 7}}, /c: {Image: wide, Rect: fill-x}");
  EXPECT_THAT(panel->Require<UiRect>("a")->Size(), IsNear2D(300, 50));
  EXPECT_THAT(panel->Require<UiRect>("b")->Size(), IsNear2D(7, 7));
  EXPECT_THAT(panel->Require<UiRect>("c")->Size(), IsNear2D(1920, 50));
  // Sets the sprite's own size even on the stretched axis, where the width was 1920.
  panel->Require<Image>("c")->SetNativeSize();
  EXPECT_THAT(panel->Require<UiRect>("c")->Size(), IsNear2D(300, 50));
}

TEST_F(UiLayoutTest, ACanvasCoversItsCamerasViewByItsScaler) {
  Global<LogicalScreen>() = {2400, 1080};
  const auto corner = Show("/corner: {Rect: top-right}")->Require("corner");
  const auto scaler = canvas->GetNode().Add<CanvasScaler>();
  scaler->SetMatch(0);
  // Matching the width scales by 2400 / 1920 = 1.25, so the height is 1080 / 1.25 = 864. Matching
  // the height leaves the scale at 1 and widens the canvas.
  EXPECT_THAT(canvas->GetRect().Size(), IsNear2D(1920, 864));
  scaler->SetMatch(1);
  EXPECT_THAT(canvas->GetRect().Size(), IsNear2D(2400, 1080));
  camera->GetNode().SetXY({3, 1});
  Step();
  // Half the view is 12 by 5.4 world units, added to the camera's (3, 1).
  EXPECT_THAT(corner->Position(), IsNear2D(15, 6.4f));
}

TEST_F(UiLayoutTest, RowsFitTheirActiveChildrenFromTheInsideOut) {
  const auto row = Show(R"(/row: {Rect: {pivot: left}, Row: {spacing: 10, padding: 5, fit: true},
      /a: {Rect: {}}, /hidden: {active: false, Rect: {}},
      /column: {Row: {axis: y, fit: true}, /top: {Rect: {}}, /bottom: {Rect: {size: 50}}},
      /pair: {Row: {fit: true}, /x: {Rect: {}}, /y: {Rect: {}}}})")
                       ->Require("row");
  Step();
  // The widths 100, 100 and 200 with two gaps of 10 and a padding of 5 at both ends make 430. The
  // hidden child takes neither room nor a gap. The pair must have its 200 before the row adds up,
  // so inner rows go first.
  EXPECT_EQ(row->Get<UiRect>()->Size().x, 430);
  EXPECT_THAT(row->Require("a")->LocalPosition(), IsNear2D(55, 0));
  // The pair begins at 5 + 100 + 10 + 100 + 10 = 225, and its middle is 100 further on.
  EXPECT_THAT(row->Require("pair")->LocalPosition(), IsNear2D(325, 0));
  EXPECT_THAT(row->Require("column/top")->LocalPosition(), IsNear2D(0, 25));
  EXPECT_THAT(row->Require("column/bottom")->LocalPosition(), IsNear2D(0, -50));
}

// A view 400 wide on content 2000 wide, whose x runs from 800 to -800.
class ScrollViewTest : public CanvasTest {
 protected:
  void ShowList(const std::string& inertia = "true") {
    view = Show("/list: {Rect: {size: 400}, Image: {}, ScrollView: {content: content, inertia: " + inertia +
                "}, /content: {Rect: {size: [2000, 100]}}}")
               ->Require<ScrollView>("list");
  }
  // Presses in the middle and moves six times without letting go, so that a test can look at the
  // drag before it calls Up.
  void Fling(float stepX) {
    Down({0, 0});
    for (int i = 1; i <= 6; ++i) Move({stepX * i, 0});
  }
  float ContentX() const { return view->Content().AnchoredPosition().x; }

  Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, FollowsTheFingerAndCoastsToAStop) {
  ShowList();
  Fling(-12);
  // Five of the six steps count, 5 * -12 = -60; the first goes into starting the drag.
  EXPECT_NEAR(ContentX(), -60, 0.01f);
  Up();
  Wait(4);
  const float rest = ContentX();
  EXPECT_LT(rest, -200);
  Step(10);
  // Exact equality, as the content must have stopped and not merely have become slow.
  EXPECT_EQ(ContentX(), rest);
}

TEST_F(ScrollViewTest, WithoutInertiaItStaysWhereItIsLeft) {
  ShowList("false");
  Fling(-12);
  Up();
  Wait(1);
  EXPECT_NEAR(ContentX(), -60, 0.01f);
}

TEST_F(ScrollViewTest, ResistsBeyondAnEndAndSpringsBack) {
  ShowList();
  view->SetNormalizedPosition({0, 0});
  EXPECT_EQ(ContentX(), 800);
  Fling(100);
  // Five steps of 100 would take the content to 1300 if nothing held it back.
  EXPECT_THAT(ContentX(), testing::AllOf(testing::Gt(820), testing::Lt(920)));
  Up();
  Wait(1.5f);
  EXPECT_NEAR(ContentX(), 800, 0.2f);
}

TEST_F(ScrollViewTest, LetsGoOfAForwardedDragWhoseEndNeverComes) {
  ShowList();
  // The finger goes down outside the list, which ends at 200, so the view learns of the drag
  // through the direct calls below.
  Down({800, 0});
  PointerEvent event{0, OnScreen({0, 0}), {}, {}, {}, camera};
  view->OnPointer(PointerAction::BeginDrag, event);
  event.position.x += 1500;
  view->OnPointer(PointerAction::Drag, event);
  Wait(1);
  // While the finger is down the content stays pulled out, even a second after the last event. Up
  // brings the view no EndDrag, yet it must notice the release and spring back.
  EXPECT_GT(ContentX(), 820);
  Up();
  Wait(1.5f);
  EXPECT_NEAR(view->NormalizedPosition().x, 0, 0.001f);
}

TEST_F(ScrollViewTest, ContentThatIsTooShortRestsAtItsPivot) {
  ShowList();
  view->Content().SetSize({100, 100});
  view->Content().SetPivot({0, 0.5f});
  Wait(1.5f);
  // The content is narrower than the view, so there is no range to scroll. With its pivot on its
  // left edge, it rests against the view's left edge at -200.
  EXPECT_NEAR(ContentX(), -200, 0.2f);
}

}  // namespace
}  // namespace kiru
