#pragma once

#include <limits>
#include <string_view>

#include "engine/assets/asset_library.h"
#include "engine/core/math.h"

namespace kiru {

class Fields;
class Texture;

// A look that renderers share by identity: a change shows on all that have the same object. Materials work on
// corners rather than pixels, so having many costs no draw calls.
class Material : public Asset {
 public:
  struct Look {
    // "_Color": multiplies everything.
    Color color;
    // "_MaskThreshold" and "_MaskColor": what lies below this world height is seen through water of this
    // colour.
    float waterLevel = std::numeric_limits<float>::lowest();
    Color waterColor;
    // Below 1, whatever is drawn behind shows through the part that is under water.
    float waterOpacity = 1;
    // Slides a sprite's picture within its rectangle, wrapping round; in widths and heights of the picture.
    Vec2 textureOffset{};

    void Describe(Fields& fields);
  };

  static constexpr PackKind kPackKind = PackKind::Document;
  // From the `material:` of a YAML file.
  static Owned<Material> Load(std::string_view path, std::string_view bytes);
  // The plain look, which a renderer has until it is given another, and again when that is destroyed.
  static Ref<Material> Default();

  explicit Material(const Look& look) : look_(look) {}

  // A material of its own, which lasts until its Destroy.
  Ref<Material> Copy() const;

  const Look& GetLook() const { return look_; }
  void SetTextureOffset(Vec2 offset) { look_.textureOffset = offset; }

  // Properties by the names above; any other name throws.
  void SetFloat(std::string_view property, float value);
  Color GetColor(std::string_view property = "_Color") const;
  void SetColor(std::string_view property, Color color);
  // "_MaskTex". It is kept for whoever asks; drawing does not use it.
  Ref<Texture> GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, Ref<Texture> texture);

 private:
  Look look_;
  Ref<Texture> maskTexture_;
};

}  // namespace kiru
