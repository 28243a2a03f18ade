/*
 * Keeps text and style, and lays them out again when the layout is next needed after a change.
 * Bounds and drawing both go through Layout and LayoutToWorld, so they agree.
 */
#include "engine/render/text_mesh.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace kiru {

void TextMesh::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layoutStale_ = true;
}

// The flag is combined, not assigned, so that setting an equal style does not hide an earlier
// change.
void TextMesh::SetStyle(const TextStyle& style) { layoutStale_ |= std::exchange(style_, style) != style; }

Rect TextMesh::WorldBounds() const { return LayoutToWorld().Bounds({{0, 0}, Layout().Size()}); }

void TextMesh::Draw(Painter& painter) {
  Layout().Draw(painter, LayoutToWorld(), color_, outlineColor_.WithAlpha(outlineColor_.a * color_.a));
}

void TextMesh::Describe(Fields& fields) {
  fields("text", text_);
  fields("size", style_.size);
  fields("color", color_);
  fields("align", style_.align);
  fields("wrap", style_.wrapWidth);
  fields("lineSpacing", style_.lineSpacing);
  fields("outline", style_.outline);
  fields("outlineColor", outlineColor_);
  Renderer::Describe(fields);
}

const TextLayout& TextMesh::Layout() const {
  if (std::exchange(layoutStale_, false)) layout_.Set(text_, style_);
  return layout_;
}

Affine TextMesh::LayoutToWorld() const {
  // A centred box of 200 by 50 pixels has its anchor at (100, 25), which shifts it by -1 and -0.25
  // units.
  const Vec2 anchor = Layout().Size() * Vec2(ShareOf(style_.align), 0.5f);
  return Affine(GetNode().WorldMatrix()) *
         Affine::From(-anchor / kPixelsPerUnit, 0, Vec2(1 / kPixelsPerUnit));
}

}  // namespace kiru
