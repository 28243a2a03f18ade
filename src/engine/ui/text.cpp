/*
 * Lays out a string when its text or style has changed, and draws the kept layout inside the
 * rectangle.
 */
#include "engine/ui/text.h"

#include "engine/assets/fields.h"

namespace kiru {

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  laidOutIn_.reset();
}

const TextLayout& Text::Layout() const {
  // The rectangle's width becomes part of the compared style, so resizing a wrapping text lays it
  // out again. After SetText the empty optional differs from every style.
  TextStyle style = style_;
  if (wraps_) style.wrapWidth = GetRect().Size().x;
  if (std::exchange(laidOutIn_, style) != style) layout_.Set(text_, style);
  return layout_;
}

void Text::Draw(Painter& painter, const Affine& toWorld) const {
  const TextLayout& layout = Layout();
  const Rect area = GetRect().LocalRect();
  // Where the text is larger than the area the difference is negative, and the overhang is shared
  // out likewise.
  const Vec2 corner = area.min + (area.Size() - layout.Size()) * Vec2(ShareOf(style_.align), 0.5f);
  const Color color = GetColor();
  layout.Draw(painter, toWorld * Affine::From(corner), color,
              outlineColor_.WithAlpha(outlineColor_.a * color.a));
}

void Text::Describe(Fields& fields) {
  fields("text", text_);
  fields("size", style_.size);
  fields("align", style_.align);
  fields("wrap", wraps_);
  fields("lineSpacing", style_.lineSpacing);
  fields("outline", style_.outline);
  fields("outlineColor", outlineColor_);
  Graphic::Describe(fields);
}

}  // namespace kiru
