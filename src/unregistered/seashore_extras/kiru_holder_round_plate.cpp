/*
 * Lets a round plate take food and hides a plate while something stands on its cover. The plate
 * screens placers before its base class judges them. The cover looks up the plate among the
 * scene's units when a load finishes, then switches that unit's node off after a successful
 * placing and on again after a removal.
 */
#include "unregistered/seashore_extras/kiru_holder_round_plate.h"

#include "interact/behaviour_kinds.h"
#include "interact/model/kiru_scene.h"
#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {

std::optional<int> KiruHolderRoundPlate::CanPlacerPutOnThisHolder(Placer& placer) {
  if (placer.PlacerType() != EPlacerType::RoleRelatedPlacer) return std::nullopt;
  // The reported type alone is not relied on: a failed cast gives null and is refused like food
  // that cannot be eaten.
  const auto* food = dynamic_cast<const KiruPlacerRoleRelated*>(&placer);
  if (!food || !food->ifEatable) return std::nullopt;
  return KiruHolderDecorator::CanPlacerPutOnThisHolder(placer);
}

void KiruHolderRoundPlateCover::AddEvent() {
  KiruHolderDecorator::AddEvent();
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(
      this, &KiruHolderRoundPlateCover::OnSceneLoadedHandle);
}

// What the cover holds by default is placed before this, and so leaves the plate in view.
void KiruHolderRoundPlateCover::OnSceneLoadedHandle(int sceneId) {
  // A plate once found is kept through later loads, and loads of other scenes are ignored.
  if (roundPlateHolder || !IsInScene(sceneId)) return;
  for (const auto& [index, unit] : UnitInScene()->SceneUnitDict) {
    if (unit->KiruUnitCfg().id != ROUND_COVER_ID) continue;
    roundPlateHolder = dynamic_cast<KiruBehaviourDecoratorBase*>(unit.Get());
    return;
  }
}

Ref<Node> KiruHolderRoundPlateCover::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                       bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // A null root means the base placed nothing, so the plate stays in view.
  if (root) ShowPlate(false);
  return root;
}

void KiruHolderRoundPlateCover::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderDecorator::RemovePlacerFromHolderHandle(placer);
  ShowPlate(true);
}

// A venue without the plate, or one whose plate has gone, has nothing to show or hide.
void KiruHolderRoundPlateCover::ShowPlate(bool shown) const {
  if (roundPlateHolder && !roundPlateHolder->ifDisposed()) roundPlateHolder->TrsKiru()->SetActive(shown);
}

void KiruHolderRoundPlateCover::Dispose() {
  roundPlateHolder = {};
  KiruHolderDecorator::Dispose();
}

}  // namespace kiru
