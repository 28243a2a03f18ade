/*
 * Swaps a renderer's sprite with an optional follow-up call, and writes a texture's pixels as a
 * PNG.
 */
#include "framework/display/other_expand.h"

#include "engine/render/bitmaps.h"
#include "engine/render/sprite_renderer.h"

namespace kiru::OtherExpand {

void SetSprite(SpriteRenderer& renderer, Ref<Sprite> sprite, const Action& then) {
  renderer.SetSprite(sprite);
  if (then) then();
}

void SaveTextureToLocal(const Texture& texture, std::string path) {
  // Case counts: "a.PNG" becomes "a.PNG.png".
  if (!path.ends_with(".png")) path += ".png";
  WritePng(texture.Pixels(), path);
}

}  // namespace kiru::OtherExpand
