/*
 * Extends a normal holder with lying places, recorded in Indexes as unit index to place number.
 * The base class accepts and places the unit first; only then is a role with a body laid on the
 * nearest free place. Removal restores its idle pose, and OnPlacerLeft frees the place.
 */
#include "unregistered/hotel/kiru_holder_hotel_bed.h"

#include <algorithm>

#include "interact/placers/kiru_placer_decorator_base.h"
#include "roles/body/role_body.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {

void KiruHolderHotelBed::Init() {
  // Before the default contents are placed, so that a sleeper among them finds its place.
  const Ref<Node> trsNode = TrsKiru()->Require("nodes");
  for (int i = 0; i < trsNode->ChildCount(); ++i) lyingNodes.push_back(trsNode->Child(i));
  KiruHolderNormal::Init();
}

std::optional<int> KiruHolderHotelBed::CanPlacerPutOnThisHolder(Placer& placer) {
  // Counts sleepers, not everything on the bed. With three places and three sleepers any further
  // placer is refused, and a bed with no places refuses from the start.
  if (std::ssize(Indexes) >= std::ssize(lyingNodes)) return std::nullopt;
  return KiruHolderNormal::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderHotelBed::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return root;
  // A thing, a mannequin with no body to lie down, or a role that came without asking (a rollback, a default
  // content) to a full bed only rests on it.
  const Ref<KiruHolderRoleNew> role = RoleOf(placer.UnitIndex());
  const Ref<RoleBody> body = role ? role->RoleUnitView().FullBody() : nullptr;
  if (!body) return root;
  const std::optional<int> place = NearestFreePlace(role->TrsSortRoot()->Position());
  if (!place) return root;
  body->ifOpenInertia = false;
  body->SetAsLyingState();
  // The unit is set back by its sort offset: a place at (5, 2) with an offset of (0.5, 1) puts it
  // at (4.5, 1).
  const Vec3 at = lyingNodes[*place]->Position() - Vec3(role->SortNodeOffset(), 0);
  role->TrsKiru()->SetPosition(at);
  Indexes[placer.UnitIndex()] = *place;
  return root;
}

void KiruHolderHotelBed::RemovePlacerFromHolderHandle(KiruIndex placer) {
  // Read before the base removal, because once OnPlacerLeft has erased the entry there is no
  // telling a sleeper from something that only rested here.
  const bool wasLying = Indexes.Contains(placer);
  KiruHolderNormal::RemovePlacerFromHolderHandle(placer);
  if (!wasLying) return;
  const Ref<KiruHolderRoleNew> role = RoleOf(placer);
  const Ref<RoleBody> body = role ? role->RoleUnitView().FullBody() : nullptr;
  if (!body) return;
  body->ifOpenInertia = true;
  body->SetAsIdleState();
}

void KiruHolderHotelBed::Dispose() {
  KiruHolderNormal::Dispose();
  lyingNodes.clear();
  Indexes.Clear();
}

Ref<KiruHolderRoleNew> KiruHolderHotelBed::RoleOf(KiruIndex unit) {
  for (const Ref<KiruHolderRoleNew>& role : KiruHolderRoleNew::AllRoles()) {
    if (role && role->UnitIndex() == unit) return role;
  }
  return nullptr;
}

// Scans the places in order and returns nothing when all are taken. Distances of 3, 1 and 1 give
// place 1, because a later place must be strictly nearer to win.
std::optional<int> KiruHolderHotelBed::NearestFreePlace(Vec3 point) const {
  std::optional<int> nearest;
  float nearestDistance = 0;
  for (int i = 0; i < std::ssize(lyingNodes); ++i) {
    // Indexes is keyed by unit, so a place is found to be taken by searching the values.
    const bool taken = std::ranges::any_of(Indexes, [i](const auto& entry) { return entry.second == i; });
    if (taken) continue;
    const float distance = Distance(lyingNodes[i]->Position(), point);
    if (!nearest || distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace kiru
