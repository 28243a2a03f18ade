/*
 * Fills the configuration tables from their documents. LoadAll hands the tables one by one to
 * Load, which empties the table, reads the document named after it and turns each entry of the
 * root map into a row. Tables gives access to the single manager that holds them.
 */
#include "framework/data/data_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "framework/app/game_config.h"

namespace kiru {
namespace {

template <class Row>
void Load(Table<Row>& table) {
  table.Dict.Clear();
  const auto document =
      Assets().Load<Document>(fmt::format("{}/{}", GameConfig::BINDATA_FOLDER_NAME, table.name));
  // A null root passes: an empty document is a table without rows and gives no warning.
  if (!document || !(document->Root().IsMap() || document->Root().IsNull())) {
    Warn("the table {} is missing; it counts as empty", table.name);
    return;
  }
  for (const auto& [key, columns] : document->Root().Entries()) {
    const int id = Data::Scalar(key, columns.Place()).Int();
    Row& row = table.Dict[id];
    Fields fields = FieldsOf(row);
    fields("id", row.id);
    // An entry without columns still makes a row, with the initial values of its members, so a
    // lookup finds it.
    if (!columns.IsNull()) fields.Read(columns, {});
    // The key has the last word: an entry keyed 7 whose id column says 9 ends with id 7.
    row.id = id;
  }
}

}  // namespace

// A table that is declared in the header but not listed here stays empty, and its lookups all
// miss.
void DataManager::LoadAll() {
  Load(p_constant);
  Load(p_localization);
  Load(p_localizationAudio);
  Load(p_localizationText);
  Load(p_miniGame);
  Load(p_npc);
  Load(p_kiruAsset);
  Load(p_kiruAudio);
  Load(p_kiruBehaviour);
  Load(p_kiruClickableBehaviour);
  Load(p_kiruClothes);
  Load(p_kiruCreateBResult);
  Load(p_kiruCustomBehaviour);
  Load(p_kiruDefaultBResult);
  Load(p_kiruDisposeBResult);
  Load(p_kiruDraggerBehaviour);
  Load(p_kiruDropperBehaviour);
  Load(p_kiruDropperCatcherBehaviour);
  Load(p_kiruEatableBehaviour);
  Load(p_kiruGenerateBehaviour);
  Load(p_kiruHeadwearOffset);
  Load(p_kiruHolderBehaviour);
  Load(p_kiruPlacerBehaviour);
  Load(p_kiruRole);
  Load(p_kiruRollbackBehaviour);
  Load(p_kiruScene);
  Load(p_kiruTriggerArea);
  Load(p_kiruUnit);
  Load(p_puzzleProp);
}

void DataManager::LogMissing(std::string_view table, int id) { Log("can't find the id {} in {}", id, table); }

DataManager& Tables() { return DataManager::Instance(); }

}  // namespace kiru
