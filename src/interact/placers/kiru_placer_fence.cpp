/*
 * Tries to add a dropped fence to a stack before the usual search for roles and holders.
 */
#include "interact/placers/kiru_placer_fence.h"

#include "holders/paddock/kiru_holder_fence.h"
#include "interact/kiru_interact_manager.h"

namespace kiru {

bool KiruPlacerFence::CheckInputCollider(const Hits& hits) {
  for (const RayHit& hit : hits) {
    if (JoinStackAt(hit)) return true;
  }
  return KiruPlacerRoleRelated::CheckInputCollider(hits);
}

bool KiruPlacerFence::JoinStackAt(const RayHit& hit) {
  for (const auto& [index, touched] : KiruHolderFence::AllFences()) {
    if (!touched->GetHolderFilterCondition(*this, hit)) continue;
    // The climb starts at the fence that was hit and goes on to the one placed on it until one
    // accepts.
    for (Ref<KiruHolderFence> fence = touched; fence; fence = fence->PlacedFence()) {
      const std::optional<int> area = fence->CanPlacerPutOnThisHolder(*this);
      if (!area) continue;
      fence->SetPlacerOnHolder(hit, *this, *area, true);
      // Numbering starts from the root fence, so the whole stack is covered.
      CurScene().ReorderAll(fence->GetRootFence());
      return true;
    }
  }
  return false;
}

}  // namespace kiru
