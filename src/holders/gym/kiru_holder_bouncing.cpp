#include "holders/gym/kiru_holder_bouncing.h"

#include "engine/anim/animator.h"
#include "framework/audio/audio_module.h"
#include "framework/panels/gui_module.h"
#include "interact/kiru_interact_manager.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {
constexpr float BOUNCING_HEIGHT = 2.5f;
constexpr float BOUNCING_DURATION = 0.8f;
constexpr SoundId kBoing{36005};
// For the bed, if the template's root has an animator.
constexpr std::string_view kBounceTrigger = "bounce";
}  // namespace

Ref<Node> KiruHolderBouncing::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return {};
  // Whatever was let go over the bed, or comes back in mid-bounce, bounces from the bed: side by side with
  // the others where it was let go.
  const Ref<Node> node = placer.TrsKiru();
  node->SetLocalXY({node->LocalPosition().x, 0});
  Bounce(placer.UnitIndex(), node);
  return root;
}

void KiruHolderBouncing::Bounce(KiruIndex unit, Ref<Node> node) {
  if (IsInView()) Audio().PlaySound(kBoing);
  if (const Ref<Animator> bed = TrsKiru()->Get<Animator>()) bed->SetTrigger(kBounceTrigger);

  const float rest = node->LocalPosition().y;
  Tween& rise = BounceUpAnims[unit];
  rise.Kill();
  rise = TweenLocalY(node, rest + BOUNCING_HEIGHT, BOUNCING_DURATION).SetEase(Ease::OutCubic).SetOwner(this);
  rise.OnComplete([this, unit, node, rest] {
    BounceUpAnims.Remove(unit);
    Fall(unit, node, rest);
  });
}

void KiruHolderBouncing::Fall(KiruIndex unit, Ref<Node> node, float rest) {
  Tween& fall = BounceDownAnims[unit];
  fall.Kill();
  fall = TweenLocalY(node, rest, BOUNCING_DURATION).SetEase(Ease::InCubic).SetOwner(this);
  fall.OnComplete([this, unit, node] {
    BounceDownAnims.Remove(unit);
    Bounce(unit, node);
  });
}

// The town map stays above the HUD in the panel stack even while a venue is played.
bool KiruHolderBouncing::IsInView() const {
  const Ref<UIBase> hud = Gui().GetExistedPanel(UIPanelID::KiruInteract);
  const UIPanelID top = Gui().CurShowPanelID();
  return UnitInScene() == Interact().CurScene() && hud && hud->GetNode().IsActive() &&
         (top == UIPanelID::Bigmap || top == UIPanelID::KiruInteract);
}

void KiruHolderBouncing::Dispose() {
  for (OrderedMap<KiruIndex, Tween>* anims : {&BounceUpAnims, &BounceDownAnims}) {
    for (const Tween& anim : anims->Values()) anim.Kill();
    anims->Clear();
  }
  KiruHolderDecorator::Dispose();
}

void KiruHolderBouncing::OnPlacerLeft(KiruIndex placer) {
  for (OrderedMap<KiruIndex, Tween>* anims : {&BounceUpAnims, &BounceDownAnims}) {
    anims->ValueOr(placer).Kill();
    anims->Remove(placer);
  }
}

}  // namespace kiru
