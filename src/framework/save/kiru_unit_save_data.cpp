/*
 * Turns a unit's placement into a save record, and ties the record's members to their names in the
 * file.
 */
#include "framework/save/kiru_unit_save_data.h"

#include "framework/util/extensions.h"

namespace kiru {
namespace {

constexpr int kDecimals = 2;

}  // namespace

// Since the vectors become text here, two placements that give the same text compare as equal
// records.
KiruUnitSaveData::KiruUnitSaveData(int instanceID, int unitID, int sceneID, int containedInsID,
                                   int sortingOrder, Vec3 unitPos, Vec3 unitRot, Vec3 unitScale)
    : InstanceID(instanceID),
      UnitID(unitID),
      SceneID(sceneID),
      UnitPos(Extensions::Vector2ConfigVal(unitPos, kDecimals)),
      UnitRot(Extensions::Vector2ConfigVal(unitRot, kDecimals)),
      UnitScale(Extensions::Vector2ConfigVal(unitScale, kDecimals)),
      SortingOrder(sortingOrder),
      ContainedInsID(containedInsID) {}

KiruUnitSaveData KiruUnitSaveData::CreateSaveDataFromUnit(KiruIndex index, int unitId, int sceneId,
                                                          const Node& view) {
  constexpr int kInNothing = 0;
  constexpr int kNoSortingOrder = 0;
  // The container comes before the sorting order, the reverse of the member order. Both are ints,
  // so the compiler would not notice a swap.
  return KiruUnitSaveData(index.InstanceID, unitId, sceneId, kInNothing, kNoSortingOrder,
                          view.LocalPosition(), view.LocalEuler(), view.LocalScale());
}

// One list serves both loading and saving, so changing a name here cuts off values stored under
// the old one.
void KiruUnitSaveData::Persist(SaveFields& fields) {
  fields("InstanceID", InstanceID);
  fields("UnitID", UnitID);
  fields("SceneID", SceneID);
  fields("UnitPos", UnitPos);
  fields("UnitRot", UnitRot);
  fields("UnitScale", UnitScale);
  fields("SortingOrder", SortingOrder);
  fields("ContainedInsID", ContainedInsID);
}

}  // namespace kiru
