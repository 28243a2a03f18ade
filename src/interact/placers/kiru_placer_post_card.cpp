/*
 * Shows a picture on the card, scaled to a fixed width, and keeps track of which picture it has to
 * destroy.
 */
#include "interact/placers/kiru_placer_post_card.h"

#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"

namespace kiru {
namespace {
// A picture of this many pixels is shown at this scale, and any other just as wide.
constexpr Vec2 StdTexSize{950, 715};
constexpr Vec3 StdTexScale{0.1f, 0.1f, 0.1f};
}  // namespace

Ref<Sprite> KiruPlacerPostCard::DefSprite() {
  return AssetbundleModule::LoadAsset<Sprite>("kiruscenedata/changingroom/Sushe_56");
}

void KiruPlacerPostCard::SetUp() {
  KiruPlacerRoleRelated::SetUp();
  spTarget = TrsKiru()->Require<SpriteRenderer>("target");
  spTarget->SetSprite(PlacerBehaviourCfg.relatedIntVal == 0 ? DefSprite() : Ref<Sprite>{});
}

void KiruPlacerPostCard::AddEvent() {
  KiruPlacerRoleRelated::AddEvent();
  ListenForOwnUnit<QTRGameEvent::GEN_POSTCARD>(&KiruPlacerPostCard::GenPostcardHandle);
}

void KiruPlacerPostCard::GenPostcardHandle(const DKValue<KiruIndex, Ref<Sprite>>& card) {
  const Ref<Sprite> picture = card.value;
  // A picture 1900 wide gets scale 0.05, half the standard one. All axes share the factor, so the
  // proportions stay.
  spTarget->GetNode().SetLocalScale(StdTexScale * StdTexSize.x / picture->Shape().region.Size().x);
  spTarget->SetSprite(picture);
  // The old picture goes only once the renderer shows the new one, and not if the same one is sent
  // again.
  if (generated_ && generated_ != picture) generated_->Destroy();
  // The stock picture is a loaded asset, not the card's own, so it is never marked for
  // destruction.
  generated_ = picture == DefSprite() ? Ref<Sprite>{} : picture;
}

void KiruPlacerPostCard::OnDestroy() {
  if (generated_) generated_->Destroy();
  KiruPlacerRoleRelated::OnDestroy();
}

}  // namespace kiru
