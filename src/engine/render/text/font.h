#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace kiru {

class FontFace;
struct GlyphBitmap;

// The game's one typeface, `Global<Font>()`: the pack's Latin font, and its Chinese one for all that the
// first lacks. Characters are drawn onto texture pages when they are first shown.
class Font {
 public:
  static constexpr int kMinSize = 6;
  static constexpr int kMaxSize = 256;

  struct Glyph {
    const Texture* page = nullptr;  // None for a character without ink.
    Rect uv;
    Rect area;  // In pixels from the pen, y up.
  };

  Font();
  ~Font();

  // How far the pen moves on, as a share of the font size.
  float Advance(char32_t character);
  // At `size` pixels, fattened all round by `grow` pixels.
  const Glyph& GlyphOf(char32_t character, int size, float grow);

 private:
  const FontFace& FaceFor(char32_t character);
  Glyph Place(const GlyphBitmap& ink);

  std::unique_ptr<FontFace> latin_;
  std::unique_ptr<FontFace> chinese_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint64_t, Glyph> glyphs_;

  // The last page is filled from the top, shelf by shelf.
  std::vector<Owned<Texture>> pages_;
  int shelfTop_ = 0;
  int shelfHeight_ = 0;
  int shelfUsed_ = 0;
};

}  // namespace kiru
