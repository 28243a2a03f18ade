/*
 * Seats each placed unit on one of a fixed set of points. Two records are kept by unit index,
 * taken_ for the points in use and Indexes_ for the point number of each unit; placing a unit
 * fills both and OnPlacerLeft clears both, so they must change together.
 */
#include "unregistered/makeup_room/kiru_holder_macaroon.h"

#include <algorithm>

#include "engine/core/routine.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {

void KiruHolderMacaroon::Init() {
  KiruHolderDecorator::Init();
  ValidNodes = TrsKiru()->Require("points")->Children();
  if (ValidNodes.empty()) Fail("{} has nothing under its points", TrsKiru()->Path());
}

std::optional<int> KiruHolderMacaroon::CanPlacerPutOnThisHolder(Placer& placer) {
  // With four points and four units held, a fifth is refused before the base is asked.
  if (std::ssize(Indexes_) >= std::ssize(ValidNodes)) return std::nullopt;
  return KiruHolderDecorator::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderMacaroon::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return {};
  // A unit sent home while it is here chooses its point anew.
  taken_.Release(placer.UnitIndex());
  Ref<Node> point = taken_.NearestFree(ValidNodes, placer.TrsKiru()->Position());
  // Reached only when no point is free; front() exists because Init fails on an empty list.
  if (!point) point = ValidNodes.front();
  placer.TrsKiru()->SetPosition(point->Position());
  placer.TrsKiru()->SetLocalEuler(point->LocalEuler());
  taken_.Take(placer.UnitIndex(), point);
  Indexes_[placer.UnitIndex()] = static_cast<int>(std::ranges::find(ValidNodes, point) - ValidNodes.begin());
  return root;
}

// The entry's position chooses the point; a unit coming home then settles on its recorded spot.
void KiruHolderMacaroon::PlaceDefaultContent(Placer& placer, const DefaultContent& content) {
  PlaceAsDroppedAt(placer, content);
  if (rollingBack_) placer.TrsKiru()->SetLocalPosition(content.position);
}

void KiruHolderMacaroon::RollbackUnitInternal(IKiruUnit& unit, std::optional<bool> ifSmoke) {
  rollingBack_ = true;
  // Resets the flag on every way out, an exception included; left set, it would make later default
  // placements skip their point's position.
  const Finally done([this] { rollingBack_ = false; });
  KiruHolderDecorator::RollbackUnitInternal(unit, ifSmoke);
}

void KiruHolderMacaroon::OnPlacerLeft(KiruIndex placer) {
  taken_.Release(placer);
  Indexes_.Remove(placer);
}

}  // namespace kiru
