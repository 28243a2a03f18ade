/*
 * Works out half the view's size from one given side and takes the other from the screen's
 * proportions, so the picture isn't stretched.
 */
#include "minigames/frame/kiru_utils.h"

#include "engine/core/screen.h"

namespace kiru::KiruUtils {
namespace {

constexpr float kDesignAspect = 1.7777778f;
constexpr float kDesignWidth = 1920;
constexpr float kDesignHalfHeight = 5.4f;

Vec2 WithHalfHeight(float halfHeight) {
  const Vec2 screen = Screen().Size();
  return {halfHeight * screen.x / screen.y, halfHeight};
}

}  // namespace

Vec2 CalcCamSize() {
  if (Screen().Aspect() >= kDesignAspect) return WithHalfHeight(kDesignHalfHeight);
  // A 1440 by 1080 screen gives 1440 * 5.4 / 1920 = 4.05 for the half height, and 5.4 for the half
  // width.
  return WithHalfHeight(Screen().Size().x * kDesignHalfHeight / kDesignWidth);
}

Vec2 CalcCamSizeWithFixedHeight(float height) { return WithHalfHeight(height / (2 * kPixelsPerUnit)); }

Vec2 CalcCamSizeWithFixedWidth(float width) {
  const Vec2 screen = Screen().Size();
  const float halfWidth = width / (2 * kPixelsPerUnit);
  return {halfWidth, halfWidth * screen.y / screen.x};
}

}  // namespace kiru::KiruUtils
