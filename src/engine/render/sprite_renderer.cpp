/*
 * Paints one sprite or a plain rectangle in the node's space, by the method of Painter that its
 * mode calls for. Area decides what is covered, and both the bounds and the drawing start from it,
 * so that they agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace kiru {

void SpriteRenderer::Fill(const Rect& rect, SpriteMode mode) {
  rect_ = rect;
  mode_ = mode;
}

// Mirrors about the node's origin, not the area's middle: flipped in x, an area from -1 to 3
// covers -3 to 1.
Rect SpriteRenderer::LocalBounds() const { return Flip().Bounds(Area()); }
Rect SpriteRenderer::WorldBounds() const { return Affine(GetNode().WorldMatrix()).Bounds(LocalBounds()); }

void SpriteRenderer::Draw(Painter& painter) {
  const Rect area = Area();
  if (area.IsEmpty()) return;
  Affine toWorld = GetNode().WorldMatrix();
  if (flipX_ || flipY_) toWorld = toWorld * Flip();
  // No mode below finds sprite_ null: without a sprite, Area is empty for all but Plain, which
  // does not use it.
  switch (mode_) {
    case SpriteMode::Simple:
      return painter.DrawStretched(*sprite_, area, toWorld, color_);
    case SpriteMode::Tiled:
      return painter.DrawTiled(*sprite_, area, toWorld, color_);
    case SpriteMode::Sliced:
      return painter.DrawSliced(*sprite_, area, toWorld, color_);
    case SpriteMode::Plain:
      return painter.DrawRect(area, toWorld, color_);
  }
}

void SpriteRenderer::Describe(Fields& fields) {
  fields("sprite", sprite_);
  fields("color", color_);
  fields("rect", rect_);
  fields("mode", mode_);
  fields("flipX", flipX_);
  fields("flipY", flipY_);
  Renderer::Describe(fields);
}

Rect SpriteRenderer::Area() const {
  // Plain has no sprite to take a size from, so without a rectangle it paints nothing.
  if (mode_ == SpriteMode::Plain) return rect_.value_or(Rect{});
  return sprite_ ? rect_.value_or(sprite_->Bounds()) : Rect{};
}

Affine SpriteRenderer::Flip() const { return Affine::From({0, 0}, 0, {flipX_ ? -1 : 1, flipY_ ? -1 : 1}); }

}  // namespace kiru
