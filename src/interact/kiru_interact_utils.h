#pragma once

#include "framework/data/data_manager.h"
#include "interact/model/kiru_unit.h"

namespace kiru {

// For a row that the content promises: throws when it is missing.
template <class Row>
const Row& RequireRow(const Table<Row>& table, int id) {
  const Row* row = table.Dict.Find(id);
  if (!row) Fail("can't find the id {} in {}", id, table.name);
  return *row;
}

namespace KiruInteractUtils {

// Builds a unit with all its behaviours and registers it with the interaction manager, but not with the scene
// (AbsKiruScene::SpawnUnit does both). When it cannot be built, throws with its id and leaves nothing behind.
Ref<IKiruUnit> GenerateNewUnit(int unitId, Ref<AbsKiruScene> scene);
Ref<IKiruUnit> GenerateNewUnit(const kiruUnitItem& row, Ref<AbsKiruScene> scene);

const constantItem& DefaultUnitRotationCfg();
const constantItem& DefaultUnitScaleCfg();
// The row's own, or else the default.
Vec3 BaseRotationOf(const kiruUnitItem& row);
Vec3 BaseScaleOf(const kiruUnitItem& row);

// The point of the current scene's plane under a pixel.
Vec3 ScreenPosToScenePos(Vec2 screenPos);

}  // namespace KiruInteractUtils

// Sorters by the unit they belong to, `Global<KiruInteractSortOrder>()`. No ordering uses it yet: units,
// views and bodies are found through their scene.
struct KiruInteractSortOrder {
  OrderedMap<KiruIndex, Ref<IKiruSorter>> AllSorters;
};

}  // namespace kiru
