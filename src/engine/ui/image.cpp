/*
 * Draws sprites and textures into a node's rectangle and decides which points of a sprite catch
 * pointers. Draw picks a painter call from the fit and the sprite's margins. Covers follows the
 * same choice backwards, from a point to a share of the sprite, and looks up the opacity there in
 * a silhouette cached for the current sprite.
 */
#include "engine/ui/image.h"

#include <optional>

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/render/bitmaps.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace kiru {
namespace {

constexpr int kAlphaByte = 3;

Vec2 NativeSize(const Sprite& sprite) { return sprite.Size() * kPixelsPerUnit; }

// The sprite's own shape, in the middle of `area`.
Rect Proportioned(const Sprite& sprite, const Rect& area, ImageFit fit) {
  // A 2 by 1 sprite in a 4 by 4 area has ratios 2 and 4: Contain takes 2 and draws 4 by 2, Cover
  // takes 4 and draws 8 by 4, past the sides.
  const Vec2 ratio = area.Size() / sprite.Size();
  const float scale = fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
  return Rect::FromCenter(area.Center(), sprite.Size() * scale);
}

// Where the picture shows `point` of `area`, as a share of the sprite from its bottom left; none where the
// sprite is not drawn. A sliced sprite is taken as stretched, which its margins barely change.
std::optional<Vec2> ShareOfSpriteAt(const Sprite& sprite, const Rect& area, ImageFit fit, Vec2 point) {
  switch (fit) {
    case ImageFit::Tile:
      // The fraction drops whole tiles: with tiles 100 wide, a point 250 from the left edge is at
      // 0.5 of the third.
      return glm::fract((point - area.min) / NativeSize(sprite));
    case ImageFit::Contain:
    case ImageFit::Cover: {
      const Rect drawn = Proportioned(sprite, area, fit);
      // Contain can leave bare strips beside the sprite, and a point in one shows no picture.
      if (!drawn.Contains(point)) return std::nullopt;
      return (point - drawn.min) / drawn.Size();
    }
    case ImageFit::Stretch:
      break;
  }
  return (point - area.min) / area.Size();
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite_) GetRect().SetSize(NativeSize(*sprite_));
}

void Image::SetSpriteAtNativeSize(Ref<Sprite> sprite) {
  SetSprite(sprite);
  SetNativeSize();
}

void Image::Draw(Painter& painter, const Affine& toWorld) const {
  const Rect area = GetRect().LocalRect();
  const Color color = GetColor();
  if (area.IsEmpty()) return;
  if (!sprite_) {
    // An image that is still waiting for its picture must not flash up as a white block.
    if (color.WithAlpha(1) != Color{}) painter.DrawRect(area, toWorld, color);
  } else if (fit_ == ImageFit::Tile) {
    painter.DrawTiled(*sprite_, area, toWorld, color, kPixelsPerUnit);
  } else if (fit_ != ImageFit::Stretch) {
    // Contain and Cover both end here, and their margins are scaled with the rest of the sprite.
    painter.DrawStretched(*sprite_, Proportioned(*sprite_, area, fit_), toWorld, color);
  } else if (sprite_->Shape().slice != Vec4(0)) {
    painter.DrawSliced(*sprite_, area, toWorld, color, kPixelsPerUnit);
  } else {
    painter.DrawStretched(*sprite_, area, toWorld, color);
  }
}

bool Image::Covers(Vec2 localPoint) const {
  // The rectangle is tested first, so the part of a Cover sprite that hangs over it catches
  // nothing.
  if (!Graphic::Covers(localPoint)) return false;
  if (alphaHitThreshold_ <= 0 || !sprite_) return true;
  const std::optional<Vec2> share = ShareOfSpriteAt(*sprite_, GetRect().LocalRect(), fit_, localPoint);
  if (!share) return false;
  // Rebuilt only when the sprite has changed since the last test; the cache is mutable because
  // Covers is const.
  if (silhouette_.sprite != sprite_) silhouette_ = Silhouette::Of(sprite_);
  return silhouette_.AlphaAt(*share) >= alphaHitThreshold_;
}

void Image::Describe(Fields& fields) {
  fields("sprite", sprite_);
  fields("fit", fit_);
  fields("alphaHit", alphaHitThreshold_);
  Graphic::Describe(fields);
}

void Image::OnLoaded() {
  Graphic::OnLoaded();
  if (sprite_) GetRect().SuggestSize(NativeSize(*sprite_));
}

Image::Silhouette Image::Silhouette::Of(const Ref<Sprite>& sprite) {
  // This fetches the pixels of the whole page, though only the opacities of the sprite's region
  // are kept.
  const Bitmap page = sprite->GetTexture()->Pixels();
  const glm::ivec2 corner(sprite->Shape().region.min), size(sprite->Shape().region.Size());
  Silhouette silhouette{sprite, size.x, size.y, {}};
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      silhouette.alphas.push_back(
          page.rgba.at(PixelOffset(page, corner.x + column, corner.y + row) + kAlphaByte));
    }
  }
  return silhouette;
}

// `share` counts from the bottom left.
float Image::Silhouette::AlphaAt(Vec2 share) const {
  // Without this, a width of 0 would give clamp an upper bound below its lower one.
  if (alphas.empty()) return 0;
  // A share of exactly 1 would fall one past the end: with width 4 it gives 4, clamped to 3.
  const int column = std::clamp(static_cast<int>(share.x * width), 0, width - 1);
  // Rows are stored from the top while the share counts from the bottom: at height 10, a share of
  // 0.25 gives 7.5 and so row 7.
  const int row = std::clamp(static_cast<int>((1 - share.y) * height), 0, height - 1);
  return alphas[row * width + column] / 255.0f;
}

// A texture that was set wins over the camera's picture.
Ref<Texture> RawImage::GetTexture() const { return !texture_ && camera_ ? camera_->Target() : texture_; }

void RawImage::Draw(Painter& painter, const Affine& toWorld) const {
  if (const Ref<Texture> texture = GetTexture()) {
    painter.DrawTexture(*texture, {{0, 0}, {1, 1}}, GetRect().LocalRect(), toWorld, GetColor());
  }
}

void RawImage::Describe(Fields& fields) {
  fields("camera", camera_);
  Graphic::Describe(fields);
}

void RawImage::OnLoaded() {
  Graphic::OnLoaded();
  if (camera_) GetRect().SuggestSize(camera_->TargetSize());
}

}  // namespace kiru
