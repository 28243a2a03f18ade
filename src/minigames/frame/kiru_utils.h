#pragma once

#include "engine/core/math.h"

// Each gives half the width and half the height of a game's view, in world units.
namespace kiru::KiruUtils {

// 5.4 high on screens of 16:9 and wider. On narrower ones the height goes by the screen's width in pixels.
Vec2 CalcCamSize();
// For a view that is this many pixels high, or wide.
Vec2 CalcCamSizeWithFixedHeight(float height);
Vec2 CalcCamSizeWithFixedWidth(float width);

}  // namespace kiru::KiruUtils
