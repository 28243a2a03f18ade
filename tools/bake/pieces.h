#pragma once

#include <vector>

#include "bake/picture.h"
#include "engine/core/math.h"

namespace kiru::bake {

// The rectangles of a large, mostly clear picture that have ink, in pixels from its top left, few and not
// overlapping; none when the picture is small or the clear part too little to be worth leaving out. Drawn on
// their own with linear filtering, they give the same pixels as the whole picture: a square of the grid
// counts as inked when any pixel within one pixel of it has ink, which is as far as filtering reaches.
std::vector<Rect> InkedPieces(const Picture& picture);

}  // namespace kiru::bake
