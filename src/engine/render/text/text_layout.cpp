/*
 * Lays out UTF-8 text as letters with pen positions, and draws them through the shared Font. Set
 * decodes the text, breaks it into lines, measures the box and then places the letters from the
 * top line down, replacing all earlier results. Draw scales the font's glyphs to the style's size.
 * Measuring and placing both use Advance, so that lines end where their width says.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "engine/core/global.h"
#include "engine/render/painter.h"
#include "engine/render/text/font.h"

namespace kiru {
namespace {

// Both as shares of the font size. The baseline puts capitals and digits in the middle of their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.275f;

constexpr char32_t kUnreadable = U'\uFFFD';
constexpr char32_t kFirstIdeograph = U'\u2E80';
constexpr std::u32string_view kNeverStartsLine = U",.!?:;)，。！？：；、）》】」』”’…";
constexpr std::u32string_view kNeverEndsLine = U"(（《【「『“‘";

// The leading one bits of the first byte give the sequence length: E4 B8 AD has three, so 4, 38
// and 2D (hex) join to U+4E2D. ASCII has none. A stray continuation byte, a length above four or a
// sequence cut short gives kUnreadable, and the byte that cut it short starts the next character.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7Fu >> length);
    int missing = std::max(length - 1, 0);
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    decoded += missing > 0 || length == 1 || length > 4 ? kUnreadable : character;
  }
  return decoded;
}

// Control characters count as space too, so tabs and carriage returns take the width of a space
// and are not drawn.
bool IsSpace(char32_t character) { return character <= U' '; }

// The prohibitions come first: both sides of a Chinese character and its full stop are
// ideographic, yet the stop must not start a line. Refusing a break before a space keeps spaces at
// the end of the line they follow.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after)) return false;
  if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
  if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
  return IsSpace(before) || before == U'-' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

float Advance(char32_t character, const TextStyle& style) {
  return Global<Font>().Advance(IsSpace(character) ? U' ' : character) * style.size + style.letterSpacing;
}

float Width(std::u32string_view line, const TextStyle& style) {
  // Spacing belongs between letters, so one is taken off in advance: three letters at spacing 2
  // gain 4.
  float width = line.empty() ? 0 : -style.letterSpacing;
  for (const char32_t character : line) width += Advance(character, style);
  return width;
}

// How many characters of `paragraph` go on its first line. A word longer than a line is cut.
size_t FirstLineLength(std::u32string_view paragraph, const TextStyle& style) {
  if (style.wrapWidth <= 0) return paragraph.size();
  size_t lastBreak = 0;
  float width = -style.letterSpacing;
  for (size_t i = 0; i < paragraph.size(); ++i) {
    if (i > 0 && CanBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
    width += Advance(paragraph[i], style);
    // With room for four equal characters, "ab cd" overflows at d and returns 3, the break before
    // c. Spaces may hang over the edge, since they are trimmed later. Requiring i > 0 puts at
    // least one character on a line, without which BreakIntoLines would not end.
    if (i > 0 && width > style.wrapWidth && !IsSpace(paragraph[i])) return lastBreak > 0 ? lastBreak : i;
  }
  return paragraph.size();
}

std::vector<std::u32string_view> BreakIntoLines(std::u32string_view text, const TextStyle& style) {
  std::vector<std::u32string_view> lines;
  while (!text.empty()) {
    const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
    std::u32string_view line = paragraph.substr(0, FirstLineLength(paragraph, style));
    text.remove_prefix(line.size());
    // A line cut by wrapping is not followed by a line break, so this drops the one that ended the
    // paragraph. Two in a row give an empty line, but one at the very end adds none.
    if (text.starts_with(U'\n')) text.remove_prefix(1);
    while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style) {
  const std::u32string characters = DecodeUtf8(text);
  const std::vector<std::u32string_view> lines = BreakIntoLines(characters, style);
  const float lineHeight = style.size * kLineHeight;
  const float lineStep = lineHeight * style.lineSpacing;

  style_ = style;
  letters_.clear();
  lineCount_ = static_cast<int>(lines.size());
  size_ = {0, lines.empty() ? 0 : lineHeight + lineStep * static_cast<float>(lineCount_ - 1)};
  for (const auto line : lines) size_.x = std::max(size_.x, Width(line, style));

  // The y axis points up, so the first line is the highest. Three lines at size 40 and spacing 1
  // make a box 150 high, with the first baseline at 150 - 50 + 11 = 111.
  Vec2 pen{0, size_.y - lineHeight + style.size * kBaseline};
  for (const auto line : lines) {
    pen.x = (size_.x - Width(line, style)) * ShareOf(style.align);
    for (const char32_t character : line) {
      if (!IsSpace(character)) letters_.push_back({character, pen});
      pen.x += Advance(character, style);
    }
    pen.y -= lineStep;
  }
}

void TextLayout::Draw(Painter& painter, const Affine& toWorld, const Color& color,
                      const Color& outlineColor) const {
  // The outline is the same letters fattened, so it has to be drawn first and lie beneath them.
  if (style_.outline > 0) DrawLetters(painter, toWorld, style_.outline, outlineColor);
  DrawLetters(painter, toWorld, 0, color);
}

void TextLayout::DrawLetters(Painter& painter, const Affine& toWorld, float grow, const Color& color) const {
  if (style_.size <= 0) return;
  Font& font = Global<Font>();
  const int rasterSize =
      std::clamp(static_cast<int>(std::lround(style_.size)), Font::kMinSize, Font::kMaxSize);
  // Sizes outside the font's range are drawn at its limit and stretched. Size 512 uses 256 with a
  // scale of 2, and an outline of 4 is asked for as 2 to come out right.
  const float scale = style_.size / static_cast<float>(rasterSize);
  for (const auto& [character, pen] : letters_) {
    const Font::Glyph& glyph = font.GlyphOf(character, rasterSize, grow / scale);
    if (!glyph.page) continue;
    const Rect area{pen + glyph.area.min * scale, pen + glyph.area.max * scale};
    painter.DrawTexture(*glyph.page, glyph.uv, area, toWorld, color);
  }
}

}  // namespace kiru
