/*
 * Turns property names into fields of a Look, so that callers can read and change a material by
 * name while painting takes the Look itself. GetColor and SetColor share one lookup, and each
 * other property has a single legal name, checked before the access. Load reads a Look from a
 * document, and Copy gives a second material that changes on its own.
 */
#include "engine/render/material.h"

#include "engine/assets/fields.h"
#include "engine/assets/texture.h"

namespace kiru {
namespace {

struct DefaultMaterial {
  Owned<Material> material = Create<Material>(Material::Look{});
};

void Expect(std::string_view property, std::string_view known) {
  if (property != known) Fail("a material has no such property: '{}'", property);
}

// A pointer to the member serves reading and writing alike. Whatever is not "_Color" must be
// "_MaskColor", or Expect fails.
Color Material::Look::*ColorNamed(std::string_view property) {
  if (property == "_Color") return &Material::Look::color;
  Expect(property, "_MaskColor");
  return &Material::Look::waterColor;
}

}  // namespace

void Material::Look::Describe(Fields& fields) {
  fields("color", color);
  fields("waterLevel", waterLevel);
  fields("waterColor", waterColor);
  fields("waterOpacity", waterOpacity);
  fields("textureOffset", textureOffset);
}

Owned<Material> Material::Load(std::string_view, std::string_view bytes) {
  const Data document = Data::Decode(bytes);
  const Data* look = document.Find("material");
  // A document without a `material` entry gives null rather than a failure.
  return look ? Create<Material>(ReadAs<Look>(*look)) : nullptr;
}

Ref<Material> Material::Default() { return Global<DefaultMaterial>().material; }

Ref<Material> Material::Copy() const {
  Owned<Material> copy = Create<Material>(look_);
  // The mask texture is not part of the Look, so the constructor does not carry it over.
  copy->maskTexture_ = maskTexture_;
  return Assets().Adopt(std::move(copy));
}

void Material::SetFloat(std::string_view property, float value) {
  Expect(property, "_MaskThreshold");
  look_.waterLevel = value;
}

Color Material::GetColor(std::string_view property) const { return look_.*ColorNamed(property); }
void Material::SetColor(std::string_view property, Color color) { look_.*ColorNamed(property) = color; }

Ref<Texture> Material::GetTexture(std::string_view property) const {
  Expect(property, "_MaskTex");
  return maskTexture_;
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
  Expect(property, "_MaskTex");
  maskTexture_ = texture;
}

}  // namespace kiru
