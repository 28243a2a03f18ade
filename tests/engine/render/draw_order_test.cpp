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

// Red peeks out on the right unless the green screen in front of it reaches the edge; blue is in front.
TEST_F(DrawOrderTest, AnOpaqueScreenOverTheWholeViewDropsWhatItHides) {
  AddSprite("red", {1, 1}, kRed);
  AddSprite("blue", {1, 1}, kBlue);
  struct Case {
    const char* screen;
    size_t drawCalls;
    Color right;
  };
  for (const auto& [screen, drawCalls, right] : {
           Case{"rect: [-8, -4, 8, 4], color: '#00FF00'", 2, kGreen},
           Case{"rect: [-9, -5, 9.5, 6], color: '#00FF00'", 2, kGreen},
           Case{"rect: [-8, -4, 7.9, 4], color: '#00FF00'", 3, kRed},
           Case{"rect: [-8, -4, 8, 4], color: '#00FF0080'", 3, Color{0.5f, 0.5f, 0, 1}},
       }) {
    SCOPED_TRACE(screen);
    const Ref<Node> root = Build(fmt::format(R"(
      /red: {{pos: [7.5, 0], Sprite: red}}
      /screen: {{Sprite: {{mode: plain, {}, order: 1}}}}
      /blue: {{Sprite: {{sprite: blue, order: 2}}}}
    )",
                                             screen));
    EXPECT_EQ(Global<Graphics>().BuildFrame().DrawCallCount(), drawCalls);
    ExpectPicture({{{7.95f, 0}, right}, {{0, 0}, kBlue}});
    root->Destroy();
  }

  // Turned, it must still reach every corner of the view.
  for (const auto& [half, drawCalls] : {std::pair{8.5f, 1u}, {5.5f, 2u}}) {
    const Ref<Node> root = Build(fmt::format(R"(
      /red: {{pos: [7.5, 0], Sprite: red}}
      /screen: {{rot: 45, Sprite: {{mode: plain, rect: [-{0}, -{0}, {0}, {0}], color: '#00FF00', order: 1}}}}
    )",
                                             half));
    EXPECT_EQ(Global<Graphics>().BuildFrame().DrawCallCount(), drawCalls) << half;
    root->Destroy();
  }
}

// A red square is drawn before a large green card, and blue apart from both. Wholly under an opaque card the
// square is dropped, with its draw call; a pixel past the card's edge, or a card that lets it show through,
// keeps it. One unit is 20 pixels.
TEST_F(DrawOrderTest, AnOpaqueCardDropsOnlyWhatLiesWhollyUnderIt) {
  AddSprite("red", {1, 1}, kRed);
  AddSprite("blue", {1, 1}, kBlue);
  constexpr const char* kCard = "Sprite: {mode: plain, rect: [-3, -2, 3, 2], color: '#00FF00', order: 1}";
  constexpr const char* kTurnedCard =
      "rot: 45, Sprite: {mode: plain, rect: [-2, -2, 2, 2], color: '#00FF00', order: 1}";
  struct Case {
    const char* red;
    const char* card;
    bool dropped;
    Vec2 probe;
    Color seen;
  };
  for (const auto& [red, card, dropped, probe, seen] : {
           Case{"pos: [2.4, 0]", kCard, true, {2.4f, 0}, kGreen},
           Case{"pos: [2.55, 0]", kCard, false, {3.025f, 0}, kRed},
           Case{"pos: [2.4, 1.55]", kCard, false, {2.4f, 2.025f}, kRed},
           Case{"pos: [2.4, 0]",
                "Sprite: {mode: plain, rect: [-3, -2, 3, 2], color: '#00FF00F0', order: 1}",
                false,
                {2.4f, 0},
                Color{15 / 255.f, 240 / 255.f, 0, 1}},
           Case{"pos: [0, 0], rot: 45", kCard, true, {0, 0}, kGreen},
           // The turned card's box holds the square, but a corner of the square pokes out of the card.
           Case{"pos: [0, 2.2]", kTurnedCard, false, {0.475f, 2.625f}, kRed},
           Case{"pos: [0, 1.2]", kTurnedCard, true, {0, 1.2f}, kGreen},
       }) {
    SCOPED_TRACE(fmt::format("{} under {}", red, card));
    const Ref<Node> root = Build(fmt::format(R"(
      /red: {{{}, Sprite: red}}
      /card: {{{}}}
      /blue: {{pos: [-7, 0], Sprite: {{sprite: blue, order: 2}}}}
    )",
                                             red, card));
    const DrawList& frame = Global<Graphics>().BuildFrame();
    EXPECT_EQ(frame.PolygonCount(), dropped ? 2u : 3u);
    EXPECT_EQ(frame.DrawCallCount(), dropped ? 2u : 3u);
    ExpectPicture({{probe, seen}, {{-7, 0}, kBlue}});
    root->Destroy();
  }
}

// A card in a camera over the right half of the picture drops the red square under it, but not the one that
// the camera before it draws at the same place in its own view.
TEST_F(DrawOrderTest, ACardDropsOnlyWhatItsOwnCameraDrew) {
  AddSprite("red", {1, 1}, kRed);
  AddSprite("blue", {1, 1}, kBlue);
  camera->SetLayers(LayerMask::Of({}));
  Build(R"(
    /red: {pos: [-4, 0], Sprite: red}
    /hud: {Camera: {depth: 1, layers: UI, size: 4, viewport: [0.5, 0, 1, 1]}}
    /hudRed: {layer: UI, pos: [-1, 0], Sprite: red}
    /card: {layer: UI, Sprite: {mode: plain, rect: [-3, -2, 1, 2], color: '#00FF00', order: 1}}
    /blue: {layer: UI, pos: [3, 0], Sprite: {sprite: blue, order: 2}}
  )");
  const DrawList& frame = Global<Graphics>().BuildFrame();
  ASSERT_EQ(frame.Passes().size(), 2u);
  EXPECT_EQ(frame.Batches(frame.Passes()[0]).size(), 1u);
  EXPECT_EQ(frame.Batches(frame.Passes()[1]).size(), 2u);
  EXPECT_EQ(frame.PolygonCount(), 3u);
  // The second camera shows x from -4 to 4 where the first shows 0 to 8.
  ExpectPicture({{{-4, 0}, kRed}, {{3, 0}, kGreen}, {{7, 0}, kBlue}});
}

// A screen in one camera hides the cameras drawn before it only where it fills the picture.
TEST_F(DrawOrderTest, AScreenHidesTheCamerasBeforeItOnlyIfItFillsThePicture) {
  AddSprite("red", {1, 1}, kRed);
  camera->SetLayers(LayerMask::Of({}));
  Build("{pos: [-7.5, 3.5], Sprite: red}");
  for (const auto& [viewport, passes, corner] :
       {std::tuple{"[0, 0, 1, 1]", 1u, kGreen}, {"[0.5, 0, 1, 1]", 2u, kRed}}) {
    SCOPED_TRACE(viewport);
    const Ref<Node> root = Build(fmt::format(R"(
      /hud: {{Camera: {{depth: 1, layers: UI, size: 4, viewport: {}}}}}
      /screen: {{layer: UI, Sprite: {{mode: plain, rect: [-8, -4, 8, 4], color: '#00FF00'}}}}
    )",
                                             viewport));
    const DrawList& frame = Global<Graphics>().BuildFrame();
    EXPECT_EQ(frame.Passes().size(), passes);
    EXPECT_NEAR(frame.Overdraw(), passes == 1 ? 1 : 0.5f + 1.0f / 128, 1e-4);
    ExpectPicture({{{-7.9f, 3.9f}, corner}});
    root->Destroy();
  }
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
