#include "engine/render/damage.h"

#include <cmath>
#include <functional>

#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "picture_test.h"

namespace kiru {
namespace {

size_t PixelsThatDiffer(const Bitmap& a, const Bitmap& b) {
  size_t differ = 0;
  for (size_t i = 0; i + kBytesPerPixel <= std::min(a.rgba.size(), b.rgba.size()); i += kBytesPerPixel)
    differ += !std::equal(&a.rgba[i], &a.rgba[i] + kBytesPerPixel, &b.rgba[i]);
  return differ;
}

int64_t AreaOf(std::span<const PixelRect> rects) {
  int64_t area = 0;
  for (const PixelRect& rect : rects) area += int64_t{rect.width} * rect.height;
  return area;
}

// The window's picture, kept from frame to frame and drawn again only where something changed, against the
// same frame drawn whole.
class KeptPicture : public PictureTest {
 protected:
  static constexpr PixelRect kArea{0, 0, 320, 160};

  KeptPicture() {
    AddFlag("flag");
    AddSprite("white", {1, 1});
    AddSprite("hole", {3, 3});
  }

  // Draws where the frame changed, and gives the share of the picture drawn.
  float DrawChanges(const std::string& step) {
    Graphics& graphics = Global<Graphics>();
    const bool shown = graphics.DrawToWindow(kArea);
    const Bitmap kept = graphics.WindowPicture();
    const float share = static_cast<float>(AreaOf(graphics.WindowDamage())) / (kArea.width * kArea.height);
    graphics.RedrawWindow();
    EXPECT_TRUE(graphics.DrawToWindow(kArea));
    const Bitmap whole = graphics.WindowPicture();
    EXPECT_EQ(kept.rgba.size(), whole.rgba.size());
    EXPECT_EQ(PixelsThatDiffer(kept, whole), 0u) << step;
    EXPECT_EQ(shown, share > 0) << step;
    return share;
  }
};

TEST_F(KeptPicture, IsDrawnAgainOnlyWhereItChangedAndComesOutAsAWholeDrawing) {
  const Ref<Node> root = Build(R"(
    /still: {pos: [-6, 2], Sprite: flag}
    /mover: {pos: [-5, -1], Sprite: {sprite: flag, order: 2}}
    /turner: {pos: [-1, 1], rot: 10, Sprite: flag}
    /tinted: {pos: [2, -2], Sprite: {sprite: white, color: [1, 1, 0, 0.6]}}
    /under: {pos: [5, 1], Sprite: {sprite: flag, order: 1}}
    /over: {pos: [5.6, 1.4], Sprite: {sprite: white, color: [0, 0, 1, 0.5], order: 3}}
    /late: {pos: [-3, 3], active: false, Sprite: flag}
    /window: {pos: [2, 2], SpriteMask: {sprite: hole}}
    /behind: {pos: [2.5, 2], Sprite: {sprite: flag, mask: inside}}
    /lid: {pos: [6, -3], Sprite: {sprite: white, color: [0.2, 0.4, 0.6, 0.8]}}
    /inset: {Camera: {depth: 2, layers: Inset, size: 1.3, viewport: [0.553, 0.517, 0.961, 0.973], background: '#303030'}}
    /portrait: {layer: Inset, pos: [0.2, 0.3], Sprite: flag}
  )");
  const auto renderer = [&](const char* name) { return root->Require<SpriteRenderer>(name); };
  // A picture made while the game runs, whose pixels change in place.
  Bitmap pixels = TransparentBitmap(4, 4);
  std::fill(pixels.rgba.begin(), pixels.rgba.end(), uint8_t{255});
  const Ref<Sprite> made = Sprite::FromBitmap(pixels);
  renderer("lid")->SetSprite(made);

  EXPECT_EQ(DrawChanges("first"), 1);
  EXPECT_EQ(DrawChanges("nothing changed"), 0);

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Step> steps{
      {"moves by less than a pixel",
       [&] {
         root->Require("mover")->SetLocalXY({-4.987f, -0.996f});
       }},
      {"moves far",
       [&] {
         root->Require("mover")->SetLocalXY({-1.3f, -2.2f});
       }},
      {"turns", [&] { root->Require("turner")->SetLocalRotation(37); }},
      {"is tinted",
       [&] {
         renderer("tinted")->SetTint({1, 0.5f, 0.5f, 0.7f});
       }},
      {"appears", [&] { root->Require("late")->SetActive(true); }},
      {"vanishes", [&] { root->Require("still")->SetActive(false); }},
      {"two that overlap change places", [&] { renderer("under")->SetSortingOrder(4); }},
      {"the mask moves",
       [&] {
         root->Require("window")->SetLocalXY({2.4f, 1.8f});
       }},
      {"what the mask cuts moves",
       [&] {
         root->Require("behind")->SetLocalXY({1.9f, 2.3f});
       }},
      {"what an inset camera shows moves",
       [&] {
         root->Require("portrait")->SetLocalXY({-0.37f, 0.51f});
       }},
      {"a picture's pixels change",
       [&] {
         pixels.rgba[1] = 0;
         made->GetTexture()->SetPixels(pixels);
       }},
  };
  for (const Step& step : steps) {
    step.change();
    const float share = DrawChanges(step.what);
    EXPECT_GT(share, 0) << step.what;
    EXPECT_LT(share, 0.6f) << step.what;
    EXPECT_EQ(DrawChanges(std::string(step.what) + ", then nothing"), 0);
  }

  // When the camera moves, everything moves, and all of it is drawn.
  camera->GetNode().SetLocalXY({0.31f, -0.2f});
  EXPECT_EQ(DrawChanges("the camera pans"), 1);
}

TEST_F(KeptPicture, IsDrawnWholeAgainWhenLostOrResized) {
  Build("{/a: {pos: [-2, 0], Sprite: flag}}");
  Graphics& graphics = Global<Graphics>();
  EXPECT_TRUE(graphics.DrawToWindow(kArea));
  EXPECT_FALSE(graphics.DrawToWindow(kArea));
  // Shown again, it is drawn nowhere.
  graphics.ShowWindowAgain();
  EXPECT_TRUE(graphics.DrawToWindow(kArea));
  EXPECT_TRUE(graphics.WindowDamage().empty());
  graphics.RedrawWindow();
  EXPECT_TRUE(graphics.DrawToWindow(kArea));
  EXPECT_EQ(AreaOf(graphics.WindowDamage()), int64_t{kArea.width} * kArea.height);

  const PixelRect larger{10, 0, 300, 150};
  EXPECT_TRUE(graphics.DrawToWindow(larger));
  EXPECT_EQ(AreaOf(graphics.WindowDamage()), int64_t{larger.width} * larger.height);
  EXPECT_EQ(graphics.WindowPicture().width, larger.width);
}

// Two lists that differ only in where one polygon lies, with no GL.
TEST(Damage, CoversTheOldAndNewPlaceOfWhatMovedAndNothingFar) {
  const auto list = [](float x) {
    DrawList drawn;
    drawn.Reset();
    drawn.BeginPass({{0, 0}, {1, 1}}, Color{0, 0, 0, 1});
    const auto square = [&](Vec2 at, uint32_t color) {
      const std::array<Vertex, 4> corners{{{at, {}, color},
                                           {at + Vec2(0.1f, 0), {}, color},
                                           {at + Vec2(0.1f, 0.1f), {}, color},
                                           {at + Vec2(0, 0.1f), {}, color}}};
      drawn.AddPolygon({}, corners);
    };
    square({-0.9f, -0.9f}, 0xFF0000FF);
    square({x, 0.5f}, 0xFF00FF00);
    square({0.7f, -0.9f}, 0xFFFF0000);
    drawn.Finish();
    return drawn;
  };
  Damage damage;
  const auto contains = [](std::span<const PixelRect> rects, glm::ivec2 pixel) {
    return std::ranges::any_of(rects, [&](const PixelRect& r) {
      return pixel.x >= r.x && pixel.x < r.x + r.width && pixel.y >= r.y && pixel.y < r.y + r.height;
    });
  };
  EXPECT_EQ(AreaOf(damage.Update(list(0), 400, 200)), 400 * 200);
  EXPECT_TRUE(damage.Update(list(0), 400, 200).empty());
  const std::span<const PixelRect> moved = damage.Update(list(0.2f), 400, 200);
  // The square was at x 200 to 220 and y 150 to 160, and is at x 240 to 260.
  EXPECT_TRUE(contains(moved, {205, 155}));
  EXPECT_TRUE(contains(moved, {255, 155}));
  EXPECT_FALSE(contains(moved, {15, 15}));
  EXPECT_FALSE(contains(moved, {375, 15}));
  EXPECT_LT(AreaOf(moved), 400 * 200 / 10);
  EXPECT_EQ(AreaOf(damage.Update(list(0.2f), 300, 200)), 300 * 200);
}

// What moves every frame over what lies still, under what lies still over it: each frame drawn again where
// it changed, which in time is painted from the underlay, comes out as the same frame drawn whole.
TEST_F(KeptPicture, PaintedAgainFromWhatLiesStillUnderWhatMovesComesOutAsAWholeDrawing) {
  const Ref<Node> root = Build(R"(
    /ground: {pos: [-2, 0], scale: [3, 2], Sprite: flag}
    /under: {pos: [0, 0.5], Sprite: {sprite: white, color: [0.2, 0.8, 0.4, 0.7], order: 1}}
    /mover: {pos: [-5, 0], Sprite: {sprite: flag, order: 2}}
    /turner: {pos: [3, -1], Sprite: {sprite: flag, order: 2}}
    /over: {pos: [-1, 0.2], Sprite: {sprite: white, color: [0, 0, 1, 0.5], order: 3}}
    /window: {pos: [4, 2], SpriteMask: {sprite: hole}}
    /behind: {pos: [4, 2], Sprite: {sprite: flag, mask: inside, order: 4}}
  )");
  EXPECT_EQ(DrawChanges("first"), 1);
  for (int frame = 1; frame <= 40; ++frame) {
    const std::string step = "frame " + std::to_string(frame);
    root->Require("mover")->SetLocalXY({-5 + 0.23f * static_cast<float>(frame), 0.1f * std::sin(frame)});
    root->Require("turner")->SetLocalRotation(7.0f * static_cast<float>(frame));
    // Now and then what lies under the mover changes, and what the underlay holds there is painted anew.
    if (frame % 13 == 0)
      root->Require<SpriteRenderer>("under")->SetTint({0.9f, 0.3f, 0.1f, 0.6f + 0.01f * frame});
    if (frame == 20) root->Require("window")->SetLocalXY({4.3f, 1.8f});
    if (frame == 30) root->Require("over")->SetActive(false);
    const float share = DrawChanges(step);
    EXPECT_GT(share, 0) << step;
    EXPECT_LT(share, 0.6f) << step;
  }
}

// What a cover hides, and what lies under a clear that is drawn over all, is not in the underlay as painted.
TEST_F(KeptPicture, PaintedAgainFromTheUnderlayWhereACoverOrAClearWasComesOutAsAWholeDrawing) {
  camera->SetBackground(std::nullopt);
  const Ref<Node> root = Build(R"(
    /ground: {pos: [-2, 0], scale: [3, 2], Sprite: flag}
    /mover: {pos: [-5, 0], Sprite: {sprite: white, color: [1, 1, 1, 0.5], order: 2}}
    /inset: {Camera: {depth: 2, layers: Inset, size: 1.3, viewport: [0.553, 0.517, 0.961, 0.973], background: '#303030'}}
    /cover: {layer: Inset, Sprite: {mode: plain, rect: [-2.45, -1.4, 2.45, 1.4], color: '#C08040'}}
    /veil: {Camera: {depth: 1, layers: Veil, size: 4, viewport: [0, 0, 1, 0.999], background: '#203040'}}
  )");
  EXPECT_EQ(DrawChanges("first"), 1);
  for (int frame = 1; frame <= 40; ++frame) {
    const std::string step = "frame " + std::to_string(frame);
    root->Require("mover")->SetLocalXY({-5 + 0.05f * static_cast<float>(frame % 2), 0});
    // The inset's clear is covered while the cover moves, and shows when it goes.
    if (frame < 20) root->Require("cover")->SetLocalXY({0.004f * static_cast<float>(frame), 0});
    if (frame == 20) root->Require("cover")->SetActive(false);
    // The veil's clear, over a camera that clears nothing, hides no black under that camera's sprites.
    if (frame == 30) root->Require("veil")->SetActive(false);
    DrawChanges(step);
  }
}

// Hundreds of frames drawn only where they changed, with no whole drawing between, in an area of the window
// whose sides are not whole cells, with what moves at its edges: what is kept does not drift from what a
// whole drawing makes.
TEST_F(KeptPicture, DrawnOnlyWhereItChangedForManyFramesDoesNotDriftFromAWholeDrawing) {
  const Ref<Node> root = Build(R"(
    /ground: {pos: [-2, 0], scale: [3, 2], Sprite: flag}
    /mover: {pos: [-5, 0], Sprite: {sprite: flag, order: 2}}
    /turner: {pos: [3, -1], Sprite: {sprite: flag, order: 2}}
    /blinker: {pos: [5, 2], Sprite: {sprite: white, color: [1, 1, 0, 0.5], order: 1}}
    /over: {pos: [-1, 0.2], Sprite: {sprite: white, color: [0, 0, 1, 0.5], order: 3}}
    /edge: {pos: [7.5, 3.6], Sprite: {sprite: white, color: [1, 1, 1, 0.5], order: 2}}
    /inset: {Camera: {depth: 2, layers: Inset, size: 1.3, viewport: [0.05, 0.05, 0.4, 0.45], background: '#303030'}}
    /portrait: {layer: Inset, pos: [0.2, 0.3], Sprite: flag}
  )");
  Graphics& graphics = Global<Graphics>();
  const PixelRect area{7, 3, 333, 171};
  EXPECT_TRUE(graphics.DrawToWindow(area));
  for (int frame = 1; frame <= 400; ++frame) {
    const auto f = static_cast<float>(frame);
    root->Require("mover")->SetLocalXY({-5 + 3 * std::sin(0.05f * f), 0.5f * std::sin(0.3f * f)});
    root->Require("turner")->SetLocalRotation(3.0f * f);
    root->Require("blinker")->SetActive(frame % 37 < 20);
    root->Require("edge")->SetLocalXY({7.5f + 0.6f * std::sin(0.2f * f), 3.6f + 0.4f * std::cos(0.3f * f)});
    root->Require("portrait")->SetLocalXY({0.3f * std::sin(0.1f * f), 0.2f});
    graphics.DrawToWindow(area);
    if (frame % 50 == 0) {
      const Bitmap kept = graphics.WindowPicture();
      graphics.RedrawWindow();
      graphics.DrawToWindow(area);
      EXPECT_EQ(PixelsThatDiffer(kept, graphics.WindowPicture()), 0u) << "frame " << frame;
    }
  }
}

// A square moving over still ones, under a still one: once what it moves over has stayed the same a while, it
// is painted again over the underlay, and what lies still under it is not painted again, until it changes.
TEST(Damage, PaintsWhatMovesOverTheUnderlayOfWhatLiesStillUnderIt) {
  // The items: the clear, then the ground, the square under the mover, the mover and the square over it.
  constexpr uint32_t kUnder = 2;
  constexpr uint32_t kMover = 3;
  constexpr uint32_t kItems = 5;
  const auto list = [](float x, uint32_t underColor, uint32_t groundColor = 0xFF203040) {
    DrawList drawn;
    drawn.Reset();
    drawn.BeginPass({{0, 0}, {1, 1}}, Color{0, 0, 0, 1});
    const auto square = [&](Vec2 at, float side, uint32_t color) {
      const std::array<Vertex, 4> corners{{{at, {}, color},
                                           {at + Vec2(side, 0), {}, color},
                                           {at + Vec2(side, side), {}, color},
                                           {at + Vec2(0, side), {}, color}}};
      drawn.AddPolygon({}, corners);
    };
    square({-0.8f, -0.8f}, 1.6f, groundColor);
    square({0.1f, -0.3f}, 0.6f, underColor);
    square({x, -0.2f}, 0.2f, 0x8000FF00);
    square({-0.2f, -0.25f}, 0.1f, 0x80FF0000);
    drawn.Finish();
    return drawn;
  };
  const PixelRect under{220, 70, 120, 120};  // Where the square under the mover lies, in pixels.
  const auto overlaps = [](const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  Damage damage;
  float x = 0.05f;
  uint32_t underColor = 0xFF0000FF;
  const auto frame = [&] {
    x += 0.005f;
    damage.Update(list(x, underColor), 400, 200);
    EXPECT_FALSE(damage.Steps().empty());
    return damage.Steps();
  };
  EXPECT_TRUE(damage.Update(list(x, underColor), 400, 200).size() == 1 && damage.Steps().empty());
  for (int i = 0; i < 12; ++i) frame();
  // What the mover leaves and enters is painted from the underlay, or, where it has not been before, from
  // black, and then what lay still there is kept.
  for (int i = 0; i < 20; ++i) {
    int fromUnderlay = 0;
    for (const Damage::Step& step : frame()) {
      if (step.fromUnderlay) {
        // Where the mover has gone, all that is there is in the underlay.
        ++fromUnderlay;
        EXPECT_TRUE(step.from == kMover || step.from == kItems) << step.from;
        EXPECT_EQ(step.keep, Damage::Step::kNone);
      } else {
        EXPECT_EQ(step.from, 0u);
        EXPECT_EQ(step.keep, kMover);
      }
    }
    EXPECT_GT(fromUnderlay, 0);
  }
  // What lies under the mover changes: where it lies, the underlay no longer holds what is there.
  underColor = 0xFF00FFFF;
  bool paintedAnew = false;
  for (const Damage::Step& step : frame()) {
    if (!overlaps(step.rect, under)) continue;
    EXPECT_FALSE(step.fromUnderlay && step.from > kUnder);
    paintedAnew |= !step.fromUnderlay && step.keep == kUnder;
  }
  EXPECT_TRUE(paintedAnew);
  // Once it has stayed the same a while, it is kept again.
  for (int i = 0; i < 11; ++i) frame();
  bool keptAgain = false;
  for (int i = 0; i < 8; ++i) {
    for (const Damage::Step& step : frame())
      keptAgain |= overlaps(step.rect, under) && step.fromUnderlay && step.from == kMover;
  }
  EXPECT_TRUE(keptAgain);

  // While everything moves, nothing is painted from the underlay, and after a while it is given up.
  for (int i = 0; i < 150; ++i) {
    const uint32_t changing = 0xFF000000 | static_cast<uint32_t>(i);
    damage.Update(list(x, changing, changing), 400, 200);
  }
  EXPECT_FALSE(damage.HoldsUnderlay());
  for (int i = 0; i < 12; ++i) damage.Update(list(x += 0.005f, underColor), 400, 200);
  EXPECT_TRUE(damage.HoldsUnderlay());
}

}  // namespace
}  // namespace kiru
