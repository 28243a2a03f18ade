/*
 * Holds the configuration tables and gives typed lookups into them by row id. LoadAll has to run
 * first; after that each getter passes its own table to Find, which returns a pointer into the
 * table, or logs the miss and returns null. The tables are public, so code can also walk a Dict
 * directly. A second LoadAll would clear each Dict, so pointers from earlier lookups must not be
 * used after it. A new table needs a row type, a member, a getter and a line in LoadAll.
 */
#pragma once

#include <string_view>

#include "engine/core/ordered_map.h"
#include "framework/data/rows.h"
#include "framework/util/singleton.h"

namespace kiru {

// Rows by id, in the order in which they were authored.
template <class Row>
struct Table {
  // Serves twice: as the document's name inside the data folder and as the table's name in log
  // lines.
  std::string_view name;
  // Loading copies the key into the row's id, so the two agree for each loaded row.
  OrderedMap<int, Row> Dict = {};
};

// The configuration tables, `Tables()`. They are read once at start-up, and their rows stay where they are
// for the run, so keep the pointer that a lookup gives.
class DataManager : public Singleton<DataManager> {
 public:
  // A table that is missing counts as empty. A mistake in a row throws, with its file and line.
  void LoadAll();

  // Each gives null for an id that has no row.
  const constantItem* GetConstantItemByID(int id) const { return Find(p_constant, id); }
  // Ids here are language ids, such as 1001 for Chinese. LanguageInfoCfg turns a null from this
  // lookup into a failure.
  const localizationItem* GetLocalizationItemByID(int id) const { return Find(p_localization, id); }
  // The row holds one sound per language; pass it to Localized after testing for null, since
  // Localized takes a reference.
  const localizationAudioItem* GetLocalizationAudioItemByID(int id) const {
    return Find(p_localizationAudio, id);
  }
  const localizationTextItem* GetLocalizationTextItemByID(int id) const {
    return Find(p_localizationText, id);
  }
  const miniGameItem* GetMiniGameItemByID(int id) const { return Find(p_miniGame, id); }
  // The row's firstTriggerTip is in turn an id for GetLocalizationAudioItemByID.
  const npcItem* GetNpcItemByID(int id) const { return Find(p_npc, id); }
  // Takes an asset id, not a unit id: for the view of a unit, pass the unitAssetID of its kiruUnit
  // row.
  const kiruAssetItem* GetKiruAssetItemByID(int id) const { return Find(p_kiruAsset, id); }
  const kiruAudioItem* GetKiruAudioItemByID(int id) const { return Find(p_kiruAudio, id); }
  // The row type adds no columns, so the result matters only as null or not null. A miss is logged
  // all the same.
  const kiruBehaviourItem* GetKiruBehaviourItemByID(int id) const { return Find(p_kiruBehaviour, id); }
  const kiruClickableBehaviourItem* GetKiruClickableBehaviourItemByID(int id) const {
    return Find(p_kiruClickableBehaviour, id);
  }
  const kiruClothesItem* GetKiruClothesItemByID(int id) const { return Find(p_kiruClothes, id); }
  const kiruCreateBResultItem* GetKiruCreateBResultItemByID(int id) const {
    return Find(p_kiruCreateBResult, id);
  }
  const kiruCustomBehaviourItem* GetKiruCustomBehaviourItemByID(int id) const {
    return Find(p_kiruCustomBehaviour, id);
  }
  const kiruDefaultBResultItem* GetKiruDefaultBResultItemByID(int id) const {
    return Find(p_kiruDefaultBResult, id);
  }
  const kiruDisposeBResultItem* GetKiruDisposeBResultItemByID(int id) const {
    return Find(p_kiruDisposeBResult, id);
  }
  const kiruDraggerBehaviourItem* GetKiruDraggerBehaviourItemByID(int id) const {
    return Find(p_kiruDraggerBehaviour, id);
  }
  const kiruDropperBehaviourItem* GetKiruDropperBehaviourItemByID(int id) const {
    return Find(p_kiruDropperBehaviour, id);
  }
  const kiruDropperCatcherBehaviourItem* GetKiruDropperCatcherBehaviourItemByID(int id) const {
    return Find(p_kiruDropperCatcherBehaviour, id);
  }
  const kiruEatableBehaviourItem* GetKiruEatableBehaviourItemByID(int id) const {
    return Find(p_kiruEatableBehaviour, id);
  }
  const kiruGenerateBehaviourItem* GetKiruGenerateBehaviourItemByID(int id) const {
    return Find(p_kiruGenerateBehaviour, id);
  }
  // The id stands for a pair of headwear and role, so neither the headwear's id nor the role's id
  // alone will do.
  const kiruHeadwearOffsetItem* GetKiruHeadwearOffsetItemByID(int id) const {
    return Find(p_kiruHeadwearOffset, id);
  }
  const kiruHolderBehaviourItem* GetKiruHolderBehaviourItemByID(int id) const {
    return Find(p_kiruHolderBehaviour, id);
  }
  const kiruPlacerBehaviourItem* GetKiruPlacerBehaviourItemByID(int id) const {
    return Find(p_kiruPlacerBehaviour, id);
  }
  // The row leads on to kiruUnit: its default headwear, clothes and hand items are ids for
  // GetKiruUnitItemByID.
  const kiruRoleItem* GetKiruRoleItemByID(int id) const { return Find(p_kiruRole, id); }
  const kiruRollbackBehaviourItem* GetKiruRollbackBehaviourItemByID(int id) const {
    return Find(p_kiruRollbackBehaviour, id);
  }
  const kiruSceneItem* GetKiruSceneItemByID(int id) const { return Find(p_kiruScene, id); }
  const kiruTriggerAreaItem* GetKiruTriggerAreaItemByID(int id) const { return Find(p_kiruTriggerArea, id); }
  const kiruUnitItem* GetKiruUnitItemByID(int id) const { return Find(p_kiruUnit, id); }
  const puzzlePropItem* GetPuzzlePropItemByID(int id) const { return Find(p_puzzleProp, id); }

  // The braces set only the name. Dict starts empty, so a lookup before LoadAll gives null for any
  // id.
  Table<constantItem> p_constant{"constant"};
  Table<localizationItem> p_localization{"localization"};
  Table<localizationAudioItem> p_localizationAudio{"localizationAudio"};
  Table<localizationTextItem> p_localizationText{"localizationText"};
  Table<miniGameItem> p_miniGame{"miniGame"};
  Table<npcItem> p_npc{"npc"};
  Table<kiruAssetItem> p_kiruAsset{"kiruAsset"};
  Table<kiruAudioItem> p_kiruAudio{"kiruAudio"};
  Table<kiruBehaviourItem> p_kiruBehaviour{"kiruBehaviour"};
  Table<kiruClickableBehaviourItem> p_kiruClickableBehaviour{"kiruClickableBehaviour"};
  Table<kiruClothesItem> p_kiruClothes{"kiruClothes"};
  Table<kiruCreateBResultItem> p_kiruCreateBResult{"kiruCreateBResult"};
  Table<kiruCustomBehaviourItem> p_kiruCustomBehaviour{"kiruCustomBehaviour"};
  Table<kiruDefaultBResultItem> p_kiruDefaultBResult{"kiruDefaultBResult"};
  Table<kiruDisposeBResultItem> p_kiruDisposeBResult{"kiruDisposeBResult"};
  Table<kiruDraggerBehaviourItem> p_kiruDraggerBehaviour{"kiruDraggerBehaviour"};
  Table<kiruDropperBehaviourItem> p_kiruDropperBehaviour{"kiruDropperBehaviour"};
  Table<kiruDropperCatcherBehaviourItem> p_kiruDropperCatcherBehaviour{"kiruDropperCatcherBehaviour"};
  Table<kiruEatableBehaviourItem> p_kiruEatableBehaviour{"kiruEatableBehaviour"};
  Table<kiruGenerateBehaviourItem> p_kiruGenerateBehaviour{"kiruGenerateBehaviour"};
  Table<kiruHeadwearOffsetItem> p_kiruHeadwearOffset{"kiruHeadwearOffset"};
  Table<kiruHolderBehaviourItem> p_kiruHolderBehaviour{"kiruHolderBehaviour"};
  Table<kiruPlacerBehaviourItem> p_kiruPlacerBehaviour{"kiruPlacerBehaviour"};
  Table<kiruRoleItem> p_kiruRole{"kiruRole"};
  Table<kiruRollbackBehaviourItem> p_kiruRollbackBehaviour{"kiruRollbackBehaviour"};
  Table<kiruSceneItem> p_kiruScene{"kiruScene"};
  Table<kiruTriggerAreaItem> p_kiruTriggerArea{"kiruTriggerArea"};
  Table<kiruUnitItem> p_kiruUnit{"kiruUnit"};
  Table<puzzlePropItem> p_puzzleProp{"puzzleProp"};

 private:
  // The common path of the getters. The pointer refers to the row inside the table, so nothing is
  // copied and the caller must not delete it. Each miss writes a log line, so probing for ids that
  // may not exist fills the log.
  template <class Row>
  static const Row* Find(const Table<Row>& table, int id) {
    const Row* row = table.Dict.Find(id);
    if (!row) LogMissing(table.name, id);
    return row;
  }
  // Defined in the source file, so this header needs no logging include although Find is a
  // template.
  static void LogMissing(std::string_view table, int id);
};

// Short form of DataManager::Instance(). It does not load the tables.
DataManager& Tables();

}  // namespace kiru
