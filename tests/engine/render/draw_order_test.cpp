#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "picture_test.h"

namespace kiru {
namespace {

using DrawOrderTest = PictureTest;

TEST_F(DrawOrderTest, RedIsInFront) {
  AddSprite("red", {1, 1}, kRed);
  AddSprite("blue", {1, 1}, kBlue);
  AddDocument("sorting_layers", "sortingLayers: [Front]");
  for (
      const char* scene : {
          "{/b: {Sprite: blue}, /r: {Sprite: red}}",
          "{/r: {pos: [0, 0, -1], Sprite: red}, /b: {Sprite: blue}}",
          "{/r: {pos: [0, 0, 9], Sprite: {sprite: red, order: 70000}}, /b: {Sprite: {sprite: blue, order: "
          "9000}}}",
          "{/r: {Sprite: {sprite: red, sortingLayer: Front}}, /b: {Sprite: {sprite: blue, order: 9}}}",
          "{/r: {Sprite: {sprite: red, order: 2}}, /g: {SortingGroup: 1, /b: {Sprite: {sprite: blue, order: "
          "9}}}}",
          "{/r: {Sprite: {sprite: red, order: -1}, SortingGroup: 2}, /b: {Sprite: {sprite: blue, order: 1}}}",
          "{SortingGroup: 0, /r: {Sprite: {sprite: red, order: 2}},"
          " /g: {SortingGroup: 1, /b: {Sprite: {sprite: blue, order: 9}}}}",
          "{/g: {SortingGroup: {enabled: false}, /r: {Sprite: {sprite: red, order: 9}}}, /b: {Sprite: blue}}",
      }) {
    SCOPED_TRACE(scene);
    const Ref<Node> root = Build(scene);
    // Switching a thing off and on must not bring it forward.
    if (const Ref<Node> blue = root->Find("b")) {
      blue->SetActive(false);
      blue->SetActive(true);
    }
    ExpectPicture({{{0, 0}, kRed}});
    root->Destroy();
  }
  EXPECT_THROW(Build("Sprite: {sortingLayer: Nowhere}"), Error);
}

TEST_F(DrawOrderTest, AlternatingTexturesShareDrawCallsUnlessTheyOverlap) {
  AddSprite("a");
  AddSprite("b");
  const Ref<Node> row = Node::Make("row");
  for (int i = 0; i < 8; ++i) Build(fmt::format("{{pos: [{}, 0], Sprite: {}}}", 2 * i - 7, "ab"[i % 2]), row);
  Build("{pos: [20, 0], Sprite: a}");
  const DrawList& frame = Global<Graphics>().BuildFrame();
  EXPECT_EQ(frame.DrawCallCount(), 2u);
  EXPECT_EQ(frame.PolygonCount(), 8u);
  EXPECT_NEAR(frame.Overdraw(), 8.0f / (16 * 8), 1e-4);

  for (const Ref<Node>& child : row->Children()) child->SetXY({0, 0});
  EXPECT_EQ(Global<Graphics>().BuildFrame().DrawCallCount(), 8u);
}

TEST_F(DrawOrderTest, MergingBatchesNeverChangesThePicture) {
  const std::array colors{kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) AddSprite(std::to_string(i), {1, 1}, colors[i]);
  std::vector<std::pair<Rect, Color>> painted;
  RandomSource dice(1);
  for (int i = 0; i < 150; ++i) {
    const int kind = dice.Range(0, 3);
    const Vec2 at = Vec2(dice.Range(-16, 17), dice.Range(-8, 9)) / 2.0f;
    Build(fmt::format("{{pos: [{}, {}], Sprite: '{}'}}", at.x, at.y, kind));
    painted.emplace_back(Rect::FromCenter(at, {1, 1}), colors[kind]);
  }

  const Bitmap picture = Global<Graphics>().Screenshot();
  for (float y = -3.75; y < 4; y += 0.5) {
    for (float x = -7.75; x < 8; x += 0.5) {
      Color expected = kBlack;
      for (const auto& [rect, color] : painted) expected = rect.Contains({x, y}) ? color : expected;
      ASSERT_THAT(ColorAt(picture, camera->WorldToScreen({x, y})), Looks(expected)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace kiru
