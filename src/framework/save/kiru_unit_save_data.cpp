#include "framework/save/kiru_unit_save_data.h"

#include "framework/util/extensions.h"

namespace kiru {
namespace {

constexpr int kDecimals = 2;

}  // namespace

KiruUnitSaveData KiruUnitSaveData::CreateSaveDataFromUnit(KiruIndex index, int unitId, int sceneId,
                                                          const Node& view) {
  return {.InstanceID = index.InstanceID,
          .UnitID = unitId,
          .SceneID = sceneId,
          .UnitPos = Extensions::Vector2ConfigVal(view.LocalPosition(), kDecimals),
          .UnitRot = Extensions::Vector2ConfigVal(view.LocalEuler(), kDecimals),
          .UnitScale = Extensions::Vector2ConfigVal(view.LocalScale(), kDecimals)};
}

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
