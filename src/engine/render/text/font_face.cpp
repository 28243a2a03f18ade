/*
 * Wraps one FreeType face, which gives advances free of size and coverage bitmaps at a given size.
 * Rasterize takes a character through outline, optional stroke and bitmap, then copies the pixels
 * out, so that its result does not depend on FreeType's memory. It changes the size and stroker
 * shared by all calls on the face, so const here does not mean that threads can share it.
 */
#include "engine/render/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>

#include "engine/core/error.h"

namespace kiru {
namespace {

// FreeType's fixed-point lengths have six fractional bits: a growth of 1.25 pixels is passed as
// 80.
constexpr float kUnitsPerPixel = 64;

struct OwnedGlyph {
  FT_Glyph glyph = nullptr;
  ~OwnedGlyph() { FT_Done_Glyph(glyph); }
};

GlyphBitmap CopyInk(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& ink = glyph.bitmap;
  GlyphBitmap result{glyph.left, glyph.top, static_cast<int>(ink.width), static_cast<int>(ink.rows), {}};
  result.coverage.reserve(size_t{ink.width} * ink.rows);
  for (int row = 0; row < result.height; ++row) {
    // Rows are stepped by pitch, which may exceed the width because of padding.
    const uint8_t* first = ink.buffer + row * ink.pitch;
    result.coverage.insert(result.coverage.end(), first, first + ink.width);
  }
  return result;
}

}  // namespace

struct FontFace::Handles {
  FT_Library library = nullptr;  // Owns the face.
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;

  ~Handles() {
    // The stroker goes first, as it was made from the library.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
};

FontFace::FontFace(std::string_view file) : handles_(std::make_unique<Handles>()) {
  auto& [library, face, stroker] = *handles_;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
  if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker) ||
      FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file.size()), 0, &face)) {
    Fail("cannot read a font");
  }
}

FontFace::~FontFace() = default;

// Index 0 is the glyph that stands for a missing character.
bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(handles_->face, character) != 0; }

float FontFace::Advance(char32_t character) const {
  FT_Face face = handles_->face;
  FT_Fixed advance = 0;
  // Unscaled advances are in font units: 512 in a face of 1024 units to the em gives 0.5.
  FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap FontFace::Rasterize(char32_t character, int size, float grow) const {
  auto& [library, face, stroker] = *handles_;
  OwnedGlyph owned;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) ||
      FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &owned.glyph)) {
    return {};
  }
  if (grow > 0) {
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(grow * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&owned.glyph, stroker, /*inside=*/false, /*destroy=*/true);
  }
  // This replaces the outline in `owned` with a bitmap glyph, which makes the cast below valid.
  if (FT_Glyph_To_Bitmap(&owned.glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) return {};
  return CopyInk(*reinterpret_cast<FT_BitmapGlyph>(owned.glyph));
}

}  // namespace kiru
