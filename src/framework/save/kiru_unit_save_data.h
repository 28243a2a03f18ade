#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/events/kiru_index.h"
#include "framework/save/abs_save_data_handler.h"

namespace kiru {

class Node;

// Where one unit stood.
struct KiruUnitSaveData {
  KiruUnitSaveData() = default;
  // The vectors are kept as text with two decimals.
  KiruUnitSaveData(int instanceID, int unitID, int sceneID, int containedInsID, int sortingOrder,
                   Vec3 unitPos, Vec3 unitRot, Vec3 unitScale);

  int InstanceID = 0;
  int UnitID = 0;
  int SceneID = 0;
  // The view's local transform, as "x;y;z".
  std::string UnitPos, UnitRot, UnitScale;
  int SortingOrder = 0;
  int ContainedInsID = 0;

  // Where the unit's view stands now; it is contained in nothing, and has no sorting order of its own.
  static KiruUnitSaveData CreateSaveDataFromUnit(KiruIndex index, int unitId, int sceneId, const Node& view);

  void Persist(SaveFields& fields);
  bool operator==(const KiruUnitSaveData&) const = default;
};

struct YVKiruSaveData : SaveDataBase<KiruUnitSaveData> {
  static YVKiruSaveData Default() { return {}; }
};

class YVSaveDataHandlerImpl : public AbsSaveDataHandler<YVSaveDataHandlerImpl, YVKiruSaveData> {
 public:
  YVSaveDataHandlerImpl() : AbsSaveDataHandler("/KiruSave.dat") {}
};

}  // namespace kiru
