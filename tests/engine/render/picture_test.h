#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "platform/offscreen.h"
#include "support/engine_test.h"

namespace kiru {

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

inline std::ostream& operator<<(std::ostream& out, Color c) { return out << Vec4(c.r, c.g, c.b, c.a); }

MATCHER_P(Looks, color, "") {
  const Color off = arg - color;
  return Length(Vec4(off.r, off.g, off.b, off.a)) < 0.03f;
}

// `pixel` counts from the bottom left.
inline Color ColorAt(const Bitmap& bitmap, Vec2 pixel) {
  const int row = bitmap.height - 1 - static_cast<int>(pixel.y);
  const uint8_t* rgba = &bitmap.rgba.at(PixelOffset(bitmap, static_cast<int>(pixel.x), row));
  return Color{1.0f * rgba[0], 1.0f * rgba[1], 1.0f * rgba[2], 1.0f * rgba[3]} * (1 / 255.0f);
}

// A small screen that shows x from -8 to 8 and y from -4 to 4 on black, drawn by real GL.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    Global<LogicalScreen>() = {320, 160};
    UseOffscreenGraphics();
    camera = Build("Camera: {size: 4, background: '#000000'}")->Get<Camera>();
  }

  // A sprite 2 units square: red on top, and below it green on the left and blue on the right.
  void AddFlag(const std::string& path, Vec4 slice = {}) {
    constexpr int kSide = 40;
    Bitmap flag = TransparentBitmap(kSide, kSide);
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        uint8_t* pixel = &flag.rgba[PixelOffset(flag, column, row)];
        pixel[row < kSide / 2 ? 0 : column < kSide / 2 ? 1 : 2] = pixel[3] = 255;
      }
    }
    AddToPack(PackKind::Texture, path, Texture::Encode(flag));
    const SpriteShape shape{{{}, Vec2(kSide)}, {Vec2(-1), Vec2(1)}, {}, slice};
    AddToPack(PackKind::Sprite, path, SpriteRecord{path, path, shape}.Encode());
  }

  struct Sample {
    Vec2 world;
    Color color;
  };

  void ExpectPicture(std::initializer_list<Sample> samples) {
    const Bitmap picture = Global<Graphics>().Screenshot();
    for (const auto& [world, color] : samples) {
      EXPECT_THAT(ColorAt(picture, camera->WorldToScreen(world)), Looks(color)) << "at " << world;
    }
  }

  Ref<Camera> camera;
};

}  // namespace kiru
