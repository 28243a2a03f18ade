#pragma once

#include <optional>

#include "engine/assets/sprite_holder.h"
#include "engine/core/tintable.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"

namespace kiru {

class Sprite;
struct Affine;

// How a sprite fills a rectangle that is not its own. Plain needs no sprite: it fills it with the colour.
enum class SpriteMode { Simple, Tiled, Sliced, Plain };

constexpr auto EnumNames(SpriteMode) {
  using enum SpriteMode;
  return std::to_array<EnumName<SpriteMode>>(
      {{Simple, "simple"}, {Tiled, "tiled"}, {Sliced, "sliced"}, {Plain, "plain"}});
}

// Shows a sprite with its pivot on the node. Content calls it `Sprite`.
class SpriteRenderer final : public Renderer, public Tintable, public DrawingPart, public SpriteHolder {
 public:
  Ref<Sprite> GetSprite() const override { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) override { sprite_ = sprite; }

  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  // Mirrors the picture about the node, and leaves children and colliders as they are.
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  // Fills `rect`, in the node's own space, instead of the sprite's bounds.
  void Fill(const Rect& rect, SpriteMode mode);

  Rect LocalBounds() const override;
  Rect WorldBounds() const override;

  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  Rect Area() const;
  Affine Flip() const;

  Ref<Sprite> sprite_;
  Color color_;
  std::optional<Rect> rect_;
  SpriteMode mode_ = SpriteMode::Simple;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace kiru
