/*
 * Draws the held units only inside a sprite mask, and keeps the mask's order range around them.
 * Each successful placement and each departure walks all contained units again, since what hangs
 * under a unit can change. SpriteDict remembers the renderers that were masked for a unit, so that
 * they can be unmasked when it leaves.
 */
#include "holders/surfaces/kiru_holder_t_case.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_mask.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {

void SetMasking(const std::vector<Ref<Renderer>>& renderers, MaskInteraction masking) {
  for (const Ref<Renderer>& renderer : renderers) {
    // A recorded renderer may be gone by now, and is then skipped.
    if (renderer) renderer->SetMaskInteraction(masking);
  }
}

}  // namespace

void KiruHolderTCase::Init() {
  KiruHolderAreaDropper::Init();
  mask = HoldRoot->Require<SpriteMask>();
  sgroup = HoldRoot->Require<SortingGroup>();
}

Ref<Node> KiruHolderTCase::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                             bool ifOrder) {
  const Ref<Node> root = KiruHolderAreaDropper::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (root) MaskContents();
  return root;
}

void KiruHolderTCase::OnPlacerLeft(KiruIndex placer) {
  KiruHolderAreaDropper::OnPlacerLeft(placer);
  // Unmasking comes before MaskContents, which masks again whatever still lies in the case.
  SetMasking(SpriteDict.ValueOr(placer), MaskInteraction::None);
  SpriteDict.Remove(placer);
  // Something that it came in with may have been taken off it, and lie in the case by itself.
  MaskContents();
}

void KiruHolderTCase::MaskContents() {
  for (const auto& [index, unit] : ContainedUnits()) {
    SpriteDict.Add(index, unit->TrsKiru()->GetAllInChildren<Renderer>(Include::Inactive));
    SetMasking(SpriteDict.At(index), MaskInteraction::Inside);
  }
}

int KiruHolderTCase::ReOrderHoldedUnits(int baseOrder) {
  mask->SetBackSortingOrder(baseOrder);
  sgroup->SetSortingOrder(baseOrder);
  // With a baseOrder of 10 and 14 from the base, the mask spans 10 to 15, and 15 is returned so
  // that the caller counts the mask's front too.
  const int front = KiruHolderAreaDropper::ReOrderHoldedUnits(baseOrder) + 1;
  mask->SetFrontSortingOrder(front);
  return front;
}

}  // namespace kiru
