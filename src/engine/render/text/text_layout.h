#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/affine.h"

namespace kiru {

class Painter;

enum class TextAlign { Left, Center, Right };

constexpr auto EnumNames(TextAlign) {
  using enum TextAlign;
  return std::to_array<EnumName<TextAlign>>({{Left, "left"}, {Center, "center"}, {Right, "right"}});
}

// 0 for Left, a half for Center, 1 for Right.
constexpr float ShareOf(TextAlign align) { return static_cast<float>(align) / 2; }

// Lengths are in pixels: text is sharpest when one of them covers one pixel of the screen.
struct TextStyle {
  float size = 36;
  TextAlign align = TextAlign::Center;  // Of the lines among themselves.
  float wrapWidth = 0;                  // 0: lines end only at line breaks.
  float lineSpacing = 1;                // A factor.
  float letterSpacing = 0;
  float outline = 0;
  bool operator==(const TextStyle&) const = default;
};

// A piece of UTF-8 text, Latin or Chinese, set in lines. Laying out needs no graphics device.
class TextLayout {
 public:
  struct Letter {
    char32_t character;
    Vec2 pen;  // On the baseline, from the bottom left of the text's box.
  };

  void Set(std::string_view text, const TextStyle& style);

  // The box round all lines: as wide as the longest.
  Vec2 Size() const { return size_; }
  int LineCount() const { return lineCount_; }
  // Without white space.
  std::span<const Letter> Letters() const { return letters_; }

  // `toWorld` places the bottom left of the box.
  void Draw(Painter& painter, const Affine& toWorld, const Color& color, const Color& outlineColor) const;

 private:
  void DrawLetters(Painter& painter, const Affine& toWorld, float grow, const Color& color) const;

  TextStyle style_;
  std::vector<Letter> letters_;
  Vec2 size_{};
  int lineCount_ = 0;
};

}  // namespace kiru
