/*
 * Turns the behaviours that authors write under `unit:` into table rows with numeric ids.
 * AddBehaviour finds the category by its key and the kind by its name, fills in the defaults that
 * holders, placers and draggers need, and adds the row to the category's table. The id carries
 * category, kind and variant, so a row's place in the numbering says what it is.
 */
#include "bake/behaviour_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cctype>

#include "bake/data_edit.h"
#include "engine/assets/pack.h"
#include "interact/behaviour_kinds.h"

namespace kiru::bake {
namespace {

constexpr int kVariantsPerKind = 100;
constexpr int kVariantPageStride = 320000;  // a category is read modulo 32
constexpr int kFirstTriggerAreaId = 1001;
constexpr int kUnlimited = -1;

// In a placer's row 0 means yes.
constexpr std::pair<const char*, const char*> kPlacerFlags[] = {{"clothes", "ifClothes"},
                                                                {"headwear", "ifHeadwear"},
                                                                {"handheld", "ifHandheld"},
                                                                {"eatable", "ifEatable"}};

// Joins the word authors write to the flag, the table and the kind names of a behaviour category.
struct Category {
  std::string_view key;
  EKiruBehaviourType type;
  std::string_view table;
  std::span<const std::string_view> kinds;

  // The position of the type's single bit, times 10000: a type of 4 has bit 2 set and gives 20000.
  int Base() const { return std::countr_zero(static_cast<unsigned>(type)) * 10000; }
};

using enum EKiruBehaviourType;
constexpr Category kCategories[] = {
    {"dropper", Dropper, "kiruDropperBehaviour", KindNames<EDropperType>::kAll},
    {"holder", Holder, "kiruHolderBehaviour", KindNames<EHolderType>::kAll},
    {"dragger", Dragger, "kiruDraggerBehaviour", KindNames<EDraggerType>::kAll},
    {"placer", Placer, "kiruPlacerBehaviour", KindNames<EPlacerType>::kAll},
    {"custom", Custom, "kiruCustomBehaviour", KindNames<ECustomType>::kAll},
    {"catcher", DropperCatcher, "kiruDropperCatcherBehaviour", KindNames<EDropperCatcherType>::kAll},
    {"rollback", Rollback, "kiruRollbackBehaviour", KindNames<ERollbackType>::kAll},
    {"eatable", Eatable, "kiruEatableBehaviour", KindNames<EEatType>::kAll},
};

// Whatever follows '~' is ignored, so "custom~2" finds "custom"; it lets one unit have several
// behaviours of a category. Null means that the key is no behaviour.
const Category* FindCategory(std::string_view key) {
  const auto found = std::ranges::find(kCategories, key.substr(0, key.find('~')), &Category::key);
  return found == std::end(kCategories) ? nullptr : found;
}

// Replaces the words by numbers and writes the column even when the author left it out: a holder
// then gets the polygon area, a placer an empty list.
void NumberHoldAreas(std::string_view key, Data& row) {
  Data areas = ListAt(row);
  for (const int area : HoldAreasOf(key, row)) areas.Append(IntAt(area, row));
  row.Set("holdAreaType", std::move(areas));
}

void CompleteHolder(Tables& tables, Data& row) {
  NumberHoldAreas("holder", row);
  SetDefault(row, "containedNum", IntAt(kUnlimited, row));
  if (const Data* valid = row.Find("validUnitIds")) {
    // Each entry is an id and a second number that nothing uses.
    row.Set("validUnitIds", MapItems(*valid, [](const Data& entry) {
              // "12" becomes "12;0", while an entry that already has two numbers, such as [12, 3],
              // becomes "12;3".
              const std::string text = JoinedText(entry);
              return TextAt(text.find(';') == std::string::npos ? text + ";0" : text, entry);
            }));
  }
  // A trigger area given by id is used as it is, and none is made from `area`.
  if (row.Find("TriggerAreaId")) return;

  // One node name or a list of them will do, and "collider" stands in when there is none. The
  // nodes leave the holder's row and become a trigger area row, whose id takes their place.
  SetDefault(row, "area", TextAt("collider", row));
  const Data nodes = Take(row, "area");
  Data area = MapAt(nodes);
  area.Set("polygonAreas", MapItems(nodes, std::identity()));
  const int id =
      tables.AddShared("kiruTriggerArea", area, [](int index) { return kFirstTriggerAreaId + index; });
  row.Set("TriggerAreaId", IntAt(id, nodes));
}

// A missing flag counts as no. Any word but the four known ones is an error, so a misspelling
// cannot pass for no.
bool IsYes(const Data& flag) {
  if (flag.IsNull() || flag.Text() == "no" || flag.Text() == "false") return false;
  if (flag.Text() != "yes" && flag.Text() != "true") flag.Fail("expected yes or no");
  return true;
}

// Each friendly word is taken out and turned into its column, yes to 0 and no or missing to 1. A
// column the author wrote directly keeps its value.
void CompletePlacer(Data& row) {
  NumberHoldAreas("placer", row);
  for (const auto& [word, column] : kPlacerFlags) {
    const Data flag = Take(row, word);
    SetDefault(row, column, IntAt(IsYes(flag) ? 0 : 1, row));
  }
}

}  // namespace

bool IsBehaviourKey(std::string_view key) { return FindCategory(key) != nullptr; }

int CategoryBase(const Data& key) {
  const Category* category = FindCategory(key.Text());
  if (!category) key.Fail("'{}' is no behaviour", key.Text());
  return category->Base();
}

// The list starts with `Invalid`, which the search skips; the result still counts from the start
// of the list, so the first real name gives 1. Names therefore have to stand in the order of their
// values. A spare number has exactly two characters, which keeps it below 100 and its ids within
// the category's 10000.
int KindValue(const Data& name, std::span<const std::string_view> names) {
  const auto found =
      std::ranges::find(names.begin() + 1, names.end(), NormalizePath(name.Text()), NormalizePath);
  // A kind that has no name yet, and whose class a test registers, goes by a spare number.
  if (name.Text().size() == 2 && std::isdigit(static_cast<unsigned char>(name.Text()[0]))) return name.Int();
  if (found == names.end()) {
    name.Fail("'{}' is none of {}", name.Text(), fmt::join(names.subspan(1), ", "));
  }
  return static_cast<int>(found - names.begin());
}

int HoldAreaId(const Data& area) {
  if (area.Text() == "point" || area.Text() == std::to_string(kPointArea)) return kPointArea;
  if (area.Text() == "polygon" || area.Text() == std::to_string(kPolygonArea)) return kPolygonArea;
  area.Fail("a hold area is `point` or `polygon`");
}

// Compares the whole key, which is why NumberHoldAreas passes the bare word "holder" and not a key
// with a '~' suffix.
std::vector<int> HoldAreasOf(std::string_view key, const Data& behaviour) {
  const Data* written = behaviour.Find("holdAreaType");
  if (!written) return key == "holder" ? std::vector{kPolygonArea} : std::vector<int>{};
  std::vector<int> areas;
  for (const Data& area : ItemsOf(*written)) areas.push_back(HoldAreaId(area));
  return areas;
}

// The key must have passed IsBehaviourKey, as the category is used without a check.
int AddBehaviour(Tables& tables, std::string_view key, Data row) {
  const Category& category = *FindCategory(key);
  const int first = category.Base() + KindValue(row.At("kind"), category.kinds) * kVariantsPerKind;
  // The id already expresses the kind, so the row does without it. It has to be read before this.
  Take(row, "kind");
  if (category.type == Holder) CompleteHolder(tables, row);
  if (category.type == Placer) CompletePlacer(row);
  if (category.type == Dragger) SetDefault(row, "DragColliderNode", TextAt("collider", row));

  // Holder kind 82 starts at 28200, so index 0 gets 28201 and index 98 gets 28299. Index 99 is
  // variant 100, which would run into kind 83; it moves up a page to 348200 instead. Divided by
  // 10000 that is 34, and modulo 32 it is 2 again, the holder's category.
  return tables.AddShared(category.table, std::move(row), [first](int index) {
    const int variant = index + 1;
    return first + variant % kVariantsPerKind + variant / kVariantsPerKind * kVariantPageStride;
  });
}

}  // namespace kiru::bake
