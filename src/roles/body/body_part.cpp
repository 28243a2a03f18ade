/*
 * Dresses the parts of a body and numbers their pictures from back to front. Each numbering method
 * takes the last number used and returns the new last one, so that parts can be chained.
 */
#include "roles/body/body_part.h"

#include "engine/assets/sprite.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace kiru {
namespace {

constexpr std::string_view MASKTEX_SHADER_PROP = "_MaskTex";

}  // namespace

void ClothedPart::SetUp() {
  BodyPartRenderer = BodyRoot->Require("unit")->Get<SpriteRenderer>();
  ClothesRoot = BodyRoot->Require<SpriteRenderer>("unit/clothes");
}

void ClothedPart::SetClothesSprite(Ref<Sprite> sprite, bool showsSkin) {
  ClothesRoot->SetSprite(sprite);
  // Only the renderer is switched off, not its node, because the clothes hang under "unit".
  if (BodyPartRenderer) BodyPartRenderer->SetEnabled(showsSkin);
}

int ClothedPart::ReOrder(int baseOrder) {
  // Leaves baseOrder + 1 free: from 10, the bare picture gets 12 and the clothes 13, or the
  // clothes 12 if there is no bare picture.
  int order = baseOrder + 1;
  if (BodyPartRenderer) BodyPartRenderer->SetSortingOrder(++order);
  ClothesRoot->SetSortingOrder(++order);
  RenderOrder = {baseOrder + 1, order};
  return order;
}

void RoleMainBody::SetUp() {
  ClothedPart::SetUp();
  if (const Ref<Node> extra = BodyRoot->Find("unit/extra")) spExtra = extra->Get<SpriteRenderer>();
}

void RoleMainBody::SetBodyExtraClothes(Ref<Sprite> sprite) {
  if (!spExtra) return;
  spExtra->SetSprite(sprite);
  spExtra->GetNode().SetActive(static_cast<bool>(sprite));
}

int RoleMainBody::BodyBackReorder(int baseOrder) {
  if (!spExtra) return baseOrder;
  // Dressing does not reorder, so an empty picture borrows the number that the next part skips.
  spExtra->SetSortingOrder(baseOrder + 1);
  // From 10, a filled picture returns 11 and the next part starts beyond it; an empty one returns
  // 10.
  return spExtra->GetSprite() ? baseOrder + 1 : baseOrder;
}

void RoleMainBody::SetBodyClothesExtraMask(Ref<Texture> mask) {
  ClothesRoot->SharedMaterial()->SetTexture(MASKTEX_SHADER_PROP, mask);
}

}  // namespace kiru
