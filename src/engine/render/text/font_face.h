#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kiru {

// The ink of one character: a byte of coverage a pixel, top row first.
struct GlyphBitmap {
  int left = 0;  // From the pen to the first column.
  int top = 0;   // From the baseline up to the first row.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

// One font file.
class FontFace {
 public:
  // `file` must outlive the face. Throws if it is no font.
  explicit FontFace(std::string_view file);
  ~FontFace();

  bool Has(char32_t character) const;
  // How far the pen moves on, as a share of the font size.
  float Advance(char32_t character) const;
  // The character at `size` pixels, fattened all round by `grow` pixels.
  GlyphBitmap Rasterize(char32_t character, int size, float grow) const;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace kiru
