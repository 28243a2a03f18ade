/*
 * Draws each character onto a texture page at its first request and answers later requests from a
 * map. GlyphOf looks a glyph up and, on a miss, has FaceFor choose a face and Place pack the
 * rasterised ink onto the last page. Glyphs keep plain pointers to pages, so a page has to live as
 * long as the map.
 */
#include "engine/render/text/font.h"

#include <algorithm>

#include "engine/render/bitmaps.h"
#include "engine/render/text/font_face.h"

namespace kiru {
namespace {

constexpr std::string_view kLatinFont = "fonts/latin";
constexpr std::string_view kChineseFont = "fonts/chinese";

constexpr int kPageSide = 512;
constexpr int kMargin = 1;  // Clear pixels round each glyph, so that its edges are smooth when it is scaled.
constexpr float kGrowStep = 0.25f;
constexpr float kMostGrowth = 32;

const FontFace& Opened(std::unique_ptr<FontFace>& face, std::string_view path) {
  if (face) return *face;
  const auto file = Assets().GetPack().Find(PackKind::Font, path);
  if (!file) Fail("there is no font at '{}'", path);
  face = std::make_unique<FontFace>(*file);
  return *face;
}

}  // namespace

Font::Font() = default;
Font::~Font() = default;

float Font::Advance(char32_t character) {
  if (const auto known = advances_.find(character); known != advances_.end()) return known->second;
  return advances_[character] = FaceFor(character).Advance(character);
}

const Font::Glyph& Font::GlyphOf(char32_t character, int size, float grow) {
  // Growth is rounded to quarter pixels so that near values share a glyph: 1.3 is 5 steps, drawn
  // as 1.25. The key holds the steps from bit 48, the size from bit 32 and the character below, so
  // a size must fit 16 bits.
  const auto growSteps = static_cast<uint64_t>(std::lround(std::clamp(grow, 0.0f, kMostGrowth) / kGrowStep));
  const uint64_t key = growSteps << 48 | static_cast<uint64_t>(size) << 32 | character;
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  return glyphs_[key] =
             Place(FaceFor(character).Rasterize(character, size, static_cast<float>(growSteps) * kGrowStep));
}

const FontFace& Font::FaceFor(char32_t character) {
  const FontFace& latin = Opened(latin_, kLatinFont);
  return latin.Has(character) ? latin : Opened(chinese_, kChineseFont);
}

Font::Glyph Font::Place(const GlyphBitmap& ink) {
  const int width = ink.width + 2 * kMargin;
  const int height = ink.height + 2 * kMargin;
  // The empty glyph is stored like any other, so blank or oversized characters are not rasterised
  // again.
  if (ink.coverage.empty() || std::max(width, height) > kPageSide) return {};
  if (shelfUsed_ + width > kPageSide) {
    shelfTop_ += std::exchange(shelfHeight_, 0);
    shelfUsed_ = 0;
  }
  // Earlier pages are never returned to, even if they have room left.
  if (pages_.empty() || shelfTop_ + height > kPageSide) {
    pages_.push_back(Create<Texture>(TransparentBitmap(kPageSide, kPageSide)));
    shelfTop_ = shelfHeight_ = shelfUsed_ = 0;
  }

  Bitmap& pixels = pages_.back()->EditPixels();
  const uint8_t* coverage = ink.coverage.data();
  for (int row = 0; row < ink.height; ++row) {
    uint8_t* pixel = &pixels.rgba[PixelOffset(pixels, shelfUsed_ + kMargin, shelfTop_ + kMargin + row)];
    for (int column = 0; column < ink.width; ++column)
      pixel = std::fill_n(pixel, kBytesPerPixel, *coverage++);
  }

  const Vec2 size(width, height);
  const Vec2 onPage(shelfUsed_, shelfTop_);
  // Margin included: ink 12 rows high with its top at 10 gives 10 + 1 - 14 = -3.
  const Vec2 bottomLeft(ink.left - kMargin, ink.top + kMargin - height);
  shelfUsed_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return {pages_.back().get(),
          {onPage / float{kPageSide}, (onPage + size) / float{kPageSide}},
          {bottomLeft, bottomLeft + size}};
}

}  // namespace kiru
