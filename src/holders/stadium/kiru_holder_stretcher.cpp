/*
 * Lays a single role down on a normal holder and gets it up again. Placing stores the role's body,
 * turns its inertia off and makes it lie; removal undoes both on the stored body.
 */
#include "holders/stadium/kiru_holder_stretcher.h"

#include "interact/placers/kiru_placer_decorator_base.h"
#include "roles/body/role_body.h"
#include "roles/views/kiru_role_view.h"

namespace kiru {

std::optional<int> KiruHolderStretcher::CanPlacerPutOnThisHolder(Placer& placer) {
  if (placer.PlacerType() != EPlacerType::RolePlacer || !ContainedUnits().empty()) return std::nullopt;
  return KiruHolderNormal::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderStretcher::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                 bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // A failed placement empties the reference, so the removal handler has no body to change.
  body = root ? RoleBodyOf(placer) : Ref<RoleBody>{};
  if (body) {
    body->ifOpenInertia = false;
    body->SetAsLyingState();
  }
  return root;
}

void KiruHolderStretcher::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderNormal::RemovePlacerFromHolderHandle(placer);
  if (!body) return;
  body->ifOpenInertia = true;
  body->SetAsIdleState();
}

}  // namespace kiru
