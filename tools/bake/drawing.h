#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bake/picture.h"

namespace kiru::bake {

// The longest side of a sprite in stored pixels; with its padding it still fits a texture on any phone.
constexpr int kMaxSpriteSide = 4092;

// Where a part lies in its drawing, in the drawing's own pixels (y down).
struct PartLayout {
  float left = 0, top = 0, width = 0, height = 0;
  float pivotX = 0, pivotY = 0;
  std::array<float, 4> slice{};  // left, top, right, bottom
  float density = 1;             // stored pixels for each pixel of the drawing
  int line = 1;
};

struct DrawnPart {
  std::string name;   // empty for a drawing that has no parts
  std::string alias;  // data-path
  PartLayout layout;
  Picture picture;
};

// Draws each part of an SVG, in the order written. `file` only names it in a BakeError.
std::vector<DrawnPart> DrawParts(std::string_view svg, const std::string& file);

}  // namespace kiru::bake
