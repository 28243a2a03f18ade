/*
 * Gathers rows into a fixed set of named tables and checks that no id is used twice. A row passes
 * through a step that joins vector columns into text and then gets its id column. Shared rows are
 * first looked up by a signature of their content, so equal ones get a single id. At the end the
 * tables are copied out as plain data.
 */
#include "bake/tables.h"

#include <algorithm>

#include "bake/data_edit.h"

namespace kiru::bake {
namespace {

// A row for any other name is refused, and a table listed here is put out even when it stays
// empty.
constexpr std::string_view kTableNames[] = {"constant",
                                            "kiruAsset",
                                            "kiruAudio",
                                            "kiruBehaviour",
                                            "kiruClickableBehaviour",
                                            "kiruClothes",
                                            "kiruCreateBResult",
                                            "kiruCustomBehaviour",
                                            "kiruDefaultBResult",
                                            "kiruDisposeBResult",
                                            "kiruDraggerBehaviour",
                                            "kiruDropperBehaviour",
                                            "kiruDropperCatcherBehaviour",
                                            "kiruEatableBehaviour",
                                            "kiruGenerateBehaviour",
                                            "kiruHeadwearOffset",
                                            "kiruHolderBehaviour",
                                            "kiruPlacerBehaviour",
                                            "kiruRole",
                                            "kiruRollbackBehaviour",
                                            "kiruScene",
                                            "kiruTriggerArea",
                                            "kiruUnit",
                                            "localization",
                                            "localizationAudio",
                                            "localizationText",
                                            "miniGame",
                                            "npc",
                                            "puzzleProp"};

constexpr std::string_view kVectorColumns[] = {"allgameDBPos",
                                               "assetSize",
                                               "camDefaultPos",
                                               "camRange",
                                               "fakeRoleDropOffset",
                                               "holderSize",
                                               "offset",
                                               "relatedStrVal",
                                               "roleModelClothesOffset",
                                               "strVal",
                                               "unitPos",
                                               "unitRotate",
                                               "unitScale"};
// Columns with a list of vectors, joined one item at a time: [[1, 2], [3, 4]] becomes ["1;2",
// "3;4"].
constexpr std::string_view kVectorListColumns[] = {"relatedStrVals", "validUnitIds"};

Data AsVectorText(const Data& value) { return value.IsList() ? TextAt(JoinedText(value), value) : value; }

Data WithVectorsAsText(const Data& row) {
  Data result = MapAt(row);
  for (const auto& [column, value] : row.Entries()) {
    if (std::ranges::count(kVectorListColumns, column) > 0) {
      result.Set(column, MapItems(value, AsVectorText));
    } else {
      result.Set(column, std::ranges::count(kVectorColumns, column) > 0 ? AsVectorText(value) : value);
    }
  }
  return result;
}

// Equal for equal content, wherever it was written and in whatever order of keys.
std::string Signature(const Data& data) {
  if (data.IsNull()) return "~";
  if (data.IsScalar()) return fmt::format("{}'{}", data.Text().size(), data.Text());
  std::vector<std::string> members;
  if (data.IsList()) {
    for (const Data& item : ItemsOf(data)) members.push_back(Signature(item));
  } else {
    for (const auto& [key, value] : data.Entries()) members.push_back(key + ":" + Signature(value));
    // Map members are sorted so that the order of keys does not count; list items keep theirs,
    // since it carries meaning.
    std::ranges::sort(members);
  }
  std::string text = "[";
  for (const std::string& member : members) text += member + ",";
  return text + "]";
}

}  // namespace

Tables::Tables() {
  for (const std::string_view name : kTableNames) tables_.try_emplace(std::string(name));
}

Tables::Table& Tables::TableNamed(std::string_view name, const Data& at) {
  const auto found = tables_.find(name);
  if (found == tables_.end()) at.Fail("there is no table '{}'", name);
  return found->second;
}

void Tables::Add(std::string_view name, int id, Data row) {
  Table& table = TableNamed(name, row);
  row = WithVectorsAsText(row);
  const Data* written = row.Find("id");
  // A row may state its own id, as long as it agrees with the one it is added under.
  if (written && written->Int() != id) written->Fail("this is row {}", id);
  row.Set("id", IntAt(id, row));
  // The row is copied in, not moved, because the failure below still needs its location.
  const auto [entry, added] = table.rows.try_emplace(id, row);
  if (!added) row.Fail("{} {} is already defined at {}", name, id, Where(entry->second));
}

// Ids that Add has taken are passed over, but a later Add of an id handed out here fails. Rows
// with fixed ids therefore have to be added first.
int Tables::AddShared(std::string_view name, Data row, const std::function<int(int)>& idOf) {
  Table& table = TableNamed(name, row);
  // idOf(0) stands for the whole sequence of ids, so equal rows from sequences that start at 1000
  // and at 2000 stay apart. The signature is taken before Add joins the vectors, so [1, 2] and
  // "1;2" count as different.
  const auto [shared, isNew] = table.sharedIds.try_emplace(std::to_string(idOf(0)) + Signature(row));
  if (isNew) {
    int index = 0;
    while (table.rows.contains(idOf(index))) ++index;
    // With ids 700 + index, and 700 and 701 taken, the row gets 702.
    shared->second = idOf(index);
    Add(name, shared->second, std::move(row));
  }
  return shared->second;
}

std::map<std::string, Data> Tables::Finish() const {
  std::map<std::string, Data> finished;
  for (const auto& [name, table] : tables_) {
    // The first row lends the table its location; an empty table has none to lend.
    Data rows = MapAt(table.rows.empty() ? Data() : table.rows.begin()->second);
    // The rows are walked by number, so 2 comes before 10 although the keys become text.
    for (const auto& [id, row] : table.rows) rows.Set(std::to_string(id), row);
    finished.emplace(name, std::move(rows));
  }
  return finished;
}

}  // namespace kiru::bake
