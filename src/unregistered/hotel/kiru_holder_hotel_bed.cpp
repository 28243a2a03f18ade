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
  if (std::ssize(Indexes) >= std::ssize(lyingNodes)) return std::nullopt;
  return KiruHolderNormal::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderHotelBed::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return root;
  const Ref<KiruHolderRoleNew> role = RoleOf(placer.UnitIndex());
  if (!role) return root;
  if (const Ref<RoleBody> body = role->RoleUnitView().FullBody()) {
    body->ifOpenInertia = false;
    body->SetAsLyingState();
  }
  const std::optional<int> place = NearestFreePlace(role->TrsSortRoot()->Position());
  if (!place) return root;
  const Vec3 at = lyingNodes[*place]->Position() - Vec3(role->SortNodeOffset(), 0);
  role->TrsKiru()->SetPosition(at);
  Indexes[placer.UnitIndex()] = *place;
  return root;
}

void KiruHolderHotelBed::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderNormal::RemovePlacerFromHolderHandle(placer);
  const Ref<KiruHolderRoleNew> role = RoleOf(placer);
  if (!role) return;
  if (const Ref<RoleBody> body = role->RoleUnitView().FullBody()) {
    body->ifOpenInertia = true;
    body->SetAsIdleState();
  }
  Indexes.Remove(placer);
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

std::optional<int> KiruHolderHotelBed::NearestFreePlace(Vec3 point) const {
  std::optional<int> nearest;
  float nearestDistance = 0;
  for (int i = 0; i < std::ssize(lyingNodes); ++i) {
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
