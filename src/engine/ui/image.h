#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/sprite_holder.h"
#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"

namespace kiru {

class Camera;
class Sprite;
class Texture;

// How a sprite meets a rectangle of another size. Stretching spares the margins of a sliced sprite.
enum class ImageFit { Stretch, Tile, Contain, Cover };

constexpr auto EnumNames(ImageFit) {
  using enum ImageFit;
  return std::to_array<EnumName<ImageFit>>(
      {{Stretch, "stretch"}, {Tile, "tile"}, {Contain, "contain"}, {Cover, "cover"}});
}

// A sprite in a rectangle, whatever the sprite's own pivot. Without a sprite it is a block of its colour if
// it was given one, and else draws nothing; it is a target either way.
class Image : public Graphic, public SpriteHolder {
 public:
  Ref<Sprite> GetSprite() const override { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) override { sprite_ = sprite; }
  // Gives the rectangle the sprite's size, a pixel of the drawing to a canvas unit.
  void SetNativeSize();
  void SetSpriteAtNativeSize(Ref<Sprite> sprite);

  // Above 0, pointers pass through wherever the stretched sprite is less opaque than this.
  void SetAlphaHitThreshold(float threshold) { alphaHitThreshold_ = threshold; }

  void Draw(Painter& painter, const Affine& toWorld) const override;
  bool Covers(Vec2 localPoint) const override;
  void Describe(Fields& fields) override;

 protected:
  void OnLoaded() override;

 private:
  // One sprite's opacities, top row first, kept because unpacking an atlas page for each move would be slow.
  struct Silhouette {
    Ref<Sprite> sprite;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alphas;

    static Silhouette Of(const Ref<Sprite>& sprite);
    float AlphaAt(Vec2 share) const;
  };

  Ref<Sprite> sprite_;
  ImageFit fit_ = ImageFit::Stretch;
  float alphaHitThreshold_ = 0;
  mutable Silhouette silhouette_;
};

// A whole texture in a rectangle: one that it is given, or else what an offscreen camera sees.
class RawImage final : public Graphic {
 public:
  Ref<Texture> GetTexture() const;
  void SetTexture(Ref<Texture> texture) { texture_ = texture; }

  void Draw(Painter& painter, const Affine& toWorld) const override;
  void Describe(Fields& fields) override;

 private:
  void OnLoaded() override;

  Ref<Camera> camera_;
  Ref<Texture> texture_;
};

}  // namespace kiru
