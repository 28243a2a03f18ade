/*
 * Accepts food until another holder of the food plate type is put on it, and then refuses
 * everything. That plate is remembered by index: CanPlacerPutOnThisHolder tests for it,
 * SetPlacerOnHolder records it, and OnPlacerLeft forgets it when that same unit goes.
 */
#include "holders/snack_bar/kiru_holder_food_plate.h"

#include "interact/behaviour_kinds.h"
#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {
namespace {

using Plate = KiruHolderFoodPlate;

bool IsFood(const IKiruUnit& unit) {
  const auto item = unit.GetTargetBehaviourDecorator<KiruPlacerRoleRelated>();
  return item && item->PlacerType() == EPlacerType::RoleRelatedPlacer && item->ifEatable;
}

}  // namespace

void Plate::Init() {
  KiruHolderDecorator::Init();
  InitNodes();
}

void Plate::InitNodes() {
  trsPlateRoot = TrsKiru()->Require("plateroot");
  collider = TrsKiru()->Require<Collider>("collider");
  spImg = TrsKiru()->Require<SpriteRenderer>("img");
}

bool Plate::GetHolderFilterCondition(const Placer& placer, const RayHit& hit) const {
  // A hit on the holder's own collider passes at once; any other is left to the base class.
  return hit.collider == collider || KiruHolderDecorator::GetHolderFilterCondition(placer, hit);
}

bool Plate::IfPlacerIsPlate(const Placer& placer) const {
  const auto holder = placer.GetTargetBehaviourDecorator<KiruHolderDecorator>();
  return holder && holder->HolderType() == EHolderType::FoodPlate;
}

std::optional<int> Plate::CanPlacerPutOnThisHolder(Placer& placer) {
  if (ifSetPlate() || !(IsFood(placer) || IfPlacerIsPlate(placer))) return std::nullopt;
  return KiruHolderDecorator::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> Plate::SetPlacerOnHolder(const RayHit&, Placer& placer, int holdTypeId, bool) {
  const Ref<Node> root = AreaRoot(holdTypeId);
  // Returning here leaves the unit's parent and the remembered plate untouched.
  if (!root) return {};
  placer.TrsKiru()->SetParent(root);
  TakePlacer(placer, holdTypeId);
  // Only a plate is moved to a fixed spot; no position is set here for food.
  if (IfPlacerIsPlate(placer)) {
    placer.TrsKiru()->SetPosition(trsPlateRoot->Position());
    plate_ = placer.UnitIndex();
  }
  return root;
}

void Plate::OnPlacerLeft(KiruIndex placer) {
  if (plate_ == placer) plate_.reset();
}

void Plate::ReOrder(int baseOrder, bool ifSaveOrder) {
  spImg->SetSortingOrder(baseOrder + 2);
  const int last = ReOrderHoldedUnits(baseOrder + 2);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, last});
}

}  // namespace kiru
