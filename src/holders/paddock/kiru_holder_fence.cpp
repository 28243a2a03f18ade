/*
 * Chains fences: a placed fence is lined up with the pile point of the one that takes it, which
 * remembers it in placedFenceInd. A registry by unit index, filled in Init and cleared in
 * OnDestroy, turns a stored index back into a fence. GetRootFence follows rootFenceInd through it,
 * while GetRealOrder numbers the chain from this fence upwards.
 */
#include "holders/paddock/kiru_holder_fence.h"

#include "engine/render/sprite_renderer.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {

struct FenceRegistry {
  OrderedMap<KiruIndex, Ref<KiruHolderFence>> all;
};

}  // namespace

const OrderedMap<KiruIndex, Ref<KiruHolderFence>>& KiruHolderFence::AllFences() {
  return Global<FenceRegistry>().all;
}

// A fence without rootFenceInd is its own root. The registry's size is a sufficient limit: among 3
// fences, a chain without a loop takes at most 2 steps.
KiruHolderFence& KiruHolderFence::GetRootFence() {
  KiruHolderFence* fence = this;
  // A root that has gone, or a loop, ends the walk.
  for (size_t steps = 0; fence->rootFenceInd && steps < AllFences().size(); ++steps) {
    const Ref<KiruHolderFence> root = AllFences().ValueOr(fence->rootFenceInd);
    if (!root) break;
    fence = root.Get();
  }
  return *fence;
}

void KiruHolderFence::Init() {
  KiruHolderNormal::Init();
  pilepoint = TrsKiru()->Require("pilepoint");
  spTarget = TrsKiru()->Require<SpriteRenderer>("target");
  // The way from the base point to the unit's origin. With the origin at y 5 and the base point at
  // 4 it is 1, so on a pile point at 7 the origin goes to 8 and the base meets the pile point.
  baseOffset = TrsKiru()->Position() - TrsKiru()->Require("basepoint")->Position();
  Global<FenceRegistry>().all.Add(UnitIndex(), this);
}

void KiruHolderFence::OnDestroy() {
  Global<FenceRegistry>().all.Remove(UnitIndex());
  KiruHolderNormal::OnDestroy();
}

std::optional<int> KiruHolderFence::CanPlacerPutOnThisHolder(Placer& placer) {
  if (placer.PlacerType() != EPlacerType::HorseFence) return std::nullopt;
  return KiruHolderNormal::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderFence::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                             bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return {};
  // Stored before PlacedFence() is used on the next line, which dereferences what it finds. That
  // line also overrides the position given by the base class.
  placedFenceInd = placer.UnitIndex();
  placer.TrsKiru()->SetPosition(pilepoint->Position() + PlacedFence()->baseOffset);
  return root;
}

void KiruHolderFence::ReOrder(int baseOrder, bool ifSaveOrder) {
  // With baseOrder 10, this fence's sprite gets 13 and a fence on top of it 15. The range saved
  // below, 11 to 15, replaces the 12 to 13 that SortSingleOrder saved, and so spans the whole
  // chain.
  const int last = GetRealOrder(baseOrder + 1, ifSaveOrder);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, last});
}

int KiruHolderFence::GetRealOrder(int baseOrder, bool ifSave) {
  const int order = SortSingleOrder(baseOrder + 1, ifSave);
  const Ref<KiruHolderFence> above = PlacedFence();
  return above ? above->GetRealOrder(order, ifSave) : order;
}

int KiruHolderFence::SortSingleOrder(int order, bool ifSave) {
  spTarget->SetSortingOrder(order + 1);
  if (ifSave) SetRenderOrder({order, order + 1});
  return order + 1;
}

}  // namespace kiru
