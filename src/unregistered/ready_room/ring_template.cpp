/*
 * Resolves two child sprite renderers at set-up and, when a facade event comes in, gives each its
 * own sprite and place from the payload.
 */
#include "unregistered/ready_room/ring_template.h"

#include "engine/render/sprite_renderer.h"

namespace kiru {
namespace {

void Dress(SpriteRenderer& addon, Ref<Sprite> sprite, Vec2 position) {
  addon.SetSprite(sprite);
  // Local z becomes 0 at each dressing, whatever depth the node had before.
  addon.GetNode().SetLocalPosition({position, 0});
}

}  // namespace

void RingTemplate_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  spAddon1 = TrsKiru()->Require<SpriteRenderer>("addon1");
  spAddon2 = TrsKiru()->Require<SpriteRenderer>("addon2");
}

void RingTemplate_CB::AddEvent() {
  ListenForOwnUnit<TLXGameEvent::UPDATE_RING_FACADE>(&RingTemplate_CB::UpdateRingFacadeHandle);
}

void RingTemplate_CB::UpdateRingFacadeHandle(const Payload<TLXGameEvent::UPDATE_RING_FACADE>& facade) {
  const auto& [ring, sprite1, position1, sprite2, position2] = facade;
  Dress(*spAddon1, sprite1, position1);
  Dress(*spAddon2, sprite2, position2);
}

}  // namespace kiru
