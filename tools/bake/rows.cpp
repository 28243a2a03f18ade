/*
 * Turns content documents into table rows: first the rows written out by hand, then a scene for
 * each venue, then the units with their roles, assets and behaviours, and last the headwear
 * offsets. A unit is converted by taking its keys out of a copy of its recipe step by step, so the
 * order of the steps matters and a key left at the end is an error. Roles and headwear are
 * remembered along the way, because an offset row needs both and can be written only when all
 * units are done.
 */
#include "bake/rows.h"

#include <algorithm>

#include "bake/behaviour_rows.h"
#include "bake/data_edit.h"
#include "interact/behaviour_kinds.h"

namespace kiru::bake {
namespace {

// Bases for generated ids: the index that AddShared hands out is added to them.
constexpr int kFirstAssetId = 200001;
constexpr int kFirstClothesId = 1001;
constexpr int kFirstMannequinRoleId = 1001;

// A headwear's asset id is this plus n, and the key of its offset on a role is n + role id * 100.
constexpr int kHeadwearAssetBase = 130000;
// The offset keys of neighbouring roles lie this far apart, so n must stay below it or it would
// run into the next role's keys.
constexpr int kHeadwearLimit = 100;

constexpr int kSceneDepth = 10;  // the world z at which a venue stands
// These two form the last field of a default role's text.
constexpr int kStoredOnHolder = 1;
constexpr int kStoredOnCatcher = 2;

// "x;y", the origin if nothing is written.
std::string PositionText(const Data* at) {
  if (!at) return "0;0";
  if (!at->IsList() || at->Items().size() != 2) at->Fail("a position is [x, y]");
  for (const Data& number : ItemsOf(*at)) number.Float();
  return JoinedText(*at);
}

// A recipe without a view counts as plain sprites.
EKiruViewType ViewOf(const Data& recipe) {
  const Data* view = recipe.Find("view");
  if (!view) return EKiruViewType::Sprites;
  return static_cast<EKiruViewType>(KindValue(*view, KindNames<EKiruViewType>::kAll));
}

// When the key is absent the column keeps what it had, which is how the default unitName in
// AddUnit survives.
void Move(Data& from, std::string_view key, Data& to, const std::string& column) {
  if (Data value = Take(from, key); !value.IsNull()) to.Set(column, std::move(value));
}

// Fails on the first key it meets, so it may run only after every known key has been taken.
void RefuseLeftovers(const Data& keys) {
  for (const auto& [key, value] : keys.Entries()) value.Fail("unknown key '{}'", key);
}

// The behaviours' keys, innermost first.
std::vector<std::string> TakeChain(Data& recipe) {
  std::vector<std::string> chain;
  for (const Data& key : ItemsOf(Take(recipe, "chain"))) {
    // A name must be a behaviour that the recipe has, and may come only once, since AddBehaviours
    // takes each key out of the recipe a single time.
    if (!IsBehaviourKey(key.Text()) || !recipe.Find(key.Text()) ||
        std::ranges::count(chain, key.Text()) > 0) {
      key.Fail("the unit has no behaviour '{}' to chain", key.Text());
    }
    chain.emplace_back(key.Text());
  }
  // Behaviours that the chain leaves out still count and follow the named ones: with a, b and c in
  // the recipe and only c in the chain, the result is c, a, b.
  for (const auto& [key, value] : recipe.Entries()) {
    if (IsBehaviourKey(key) && std::ranges::count(chain, key) == 0) chain.push_back(key);
  }
  return chain;
}

// "unit:area|x;y;z"
Data DefaultContent(const Data& holder, const Unit& held) {
  const Data* placer = held.recipe.Find("placer");
  if (!placer) held.recipe.Fail("'{}' needs a placer to be held", held.name);

  const std::vector<int> offered = HoldAreasOf("holder", holder);
  // An area written on the held unit replaces those of its placer.
  const Data* named = held.recipe.Find("area");
  const std::vector<int> wanted = named ? std::vector{HoldAreaId(*named)} : HoldAreasOf("placer", *placer);
  // The holder's order decides: if it offers 3 and 1 and the unit wants 1 or 3, the area is 3.
  const auto area = std::ranges::find_first_of(offered, wanted);
  if (area == offered.end()) held.recipe.Fail("'{}' shares no hold area with its holder", held.name);
  // Unit 12 in area 3 at [1, 2] gives "12:3|1;2;0".
  return TextAt(fmt::format("{}:{}|{};0", held.id, *area, PositionText(held.recipe.Find("at"))), held.recipe);
}

// Keeps references to the documents and tables, which must outlive it, and is meant for a single
// Write.
class RowWriter {
 public:
  RowWriter(const Documents& documents, const SoundIds& sounds, Tables& tables)
      : documents_(documents), tables_(tables), town_(documents, sounds) {}

  // Written rows go first, so that generated ids can step round theirs. Units go after all that may name a
  // thing.
  void Write() {
    for (const auto& [path, document] : documents_.All()) AddWrittenRows(document);
    for (const auto& [id, venue] : town_.Venues()) AddScene(id, venue);
    // The size is read afresh each time round, so a unit that joins the list during the loop gets
    // its row too.
    for (std::size_t i = 0; i < town_.Units().size(); ++i) AddUnit(town_.Units()[i]);
    for (const auto& [assetId, offsets] : headwear_) AddOffsets(assetId, offsets);
  }

 private:
  void AddWrittenRows(const Document& document) {
    const Data* written = document.data.Find("rows");
    if (!written) return;
    for (const auto& [table, rows] : written->Entries()) {
      for (const auto& [id, row] : rows.Entries()) {
        const Venue* venue = town_.VenueOf(document);
        // The id goes through WithIds like the row itself and is read as a number only afterwards.
        tables_.Add(table, town_.WithIds(TextAt(id, row), venue).Int(), town_.WithIds(row, venue));
      }
    }
  }

  void AddScene(int id, const Venue& venue) {
    Data row = town_.WithIds(*venue.document->data.Find("venue"), &venue);
    // The default prefab below is the venue's own document, so without a written scenePrefab that
    // document must have a node.
    if (!row.Find("scenePrefab") && !venue.document->data.Find("node"))
      row.Fail("a venue needs a node: beside it");
    SetDefault(row, "sceneName", TextAt(venue.name, row));
    SetDefault(row, "sceneType", IntAt(static_cast<int>(EKiruSceneType::Normal), row));
    SetDefault(row, "scenePrefab", TextAt(venue.document->path, row));
    SetDefault(row, "camDefaultPos", TextAt("0;0;-10", row));
    SetDefault(row, "camRange", TextAt("0;0", row));

    // The lists start with what the venue itself writes; the placed units and their roles are
    // appended.
    Data units = MapItems(Take(row, "sceneUnits"), std::identity());
    Data roles = MapItems(Take(row, "sceneDefaultRoles"), std::identity());
    for (const Unit* unit : venue.placed) {
      if (ViewOf(unit->recipe) == EKiruViewType::Role) {
        unit->recipe.Fail("a real role is not placed: name it in the roles: of a holder");
      }
      units.Append(IntAt(unit->id, unit->recipe));
      AppendDefaultRoles(*unit, roles);
    }
    row.Set("sceneUnits", std::move(units));
    row.Set("sceneDefaultRoles", std::move(roles));
    tables_.Add("kiruScene", id, std::move(row));
  }

  // Goes down through held units to any depth, a unit's own roles before those of the units it
  // holds.
  void AppendDefaultRoles(const Unit& unit, Data& roles) {
    if (const Data* written = unit.recipe.Find("roles")) {
      for (const Data& entry : ItemsOf(*written)) roles.Append(DefaultRole(unit, Entry(entry)));
    }
    for (const Unit* held : unit.held) AppendDefaultRoles(*held, roles);
  }

  // "role|holder|area|x;y;z|store"
  Data DefaultRole(const Unit& seat, Entry entry) {
    const Unit& role = town_.UnitOfThing(entry.name, entry.keys);
    if (ViewOf(role.recipe) != EKiruViewType::Role) entry.keys.Fail("'{}' is no role", entry.name);
    const Data* holder = seat.recipe.Find("holder");
    const std::vector<int> areas = holder ? HoldAreasOf("holder", *holder) : std::vector<int>{};
    // This holds even for a role that will start on the catcher.
    if (areas.empty()) entry.keys.Fail("roles start only on a unit that has a holder with a hold area");

    const Data at = Take(entry.keys, "at");
    const Data area = Take(entry.keys, "area");
    const Data on = Take(entry.keys, "on");
    RefuseLeftovers(entry.keys);
    const bool onCatcher = !on.IsNull() && on.Text() != "holder";
    if (onCatcher && (on.Text() != "catcher" || !seat.recipe.Find("catcher"))) {
      on.Fail("a role starts on the unit's `holder`, or on its `catcher` if it has one");
    }
    // The catcher has no hold areas, so the type is 0 there; on the holder it is the written area
    // or else the holder's first.
    const int holdType = onCatcher ? 0 : area.IsNull() ? areas.front() : HoldAreaId(area);
    // Role 5 on unit 12, in area 3 at [1, 2], gives "5|12|3|1;2;10|1", and on the catcher
    // "5|12|0|1;2;10|2". Without a position of its own the role takes the unit's.
    return TextAt(fmt::format("{}|{}|{}|{};{}|{}", role.id, seat.id, holdType,
                              PositionText(at.IsNull() ? seat.recipe.Find("at") : &at), kSceneDepth,
                              onCatcher ? kStoredOnCatcher : kStoredOnHolder),
                  entry.keys);
  }

  // Each step takes its keys out of the recipe; whatever is left was misspelt.
  void AddUnit(const Unit& unit) {
    // The steps below empty this copy; unit.recipe stays whole because holders and scenes read it
    // as well.
    Data recipe = town_.WithIds(unit.recipe, unit.venue);
    Data row = MapAt(recipe);
    row.Set("unitName", TextAt(unit.name, row));
    row.Set("unitType", IntAt(static_cast<int>(EKiruUnitType::Normal), row));
    for (const char* column : {"unitName", "isSyncWithCameraMove", "syncTriggers"})
      Move(recipe, column, row, column);

    // Must come before AddAsset, which takes out the view that AddRole still reads.
    const int roleId = AddRole(unit, recipe);
    row.Set("unitAssetID", IntAt(AddAsset(unit, recipe), row));
    // Must come before the behaviours are taken, because orderBy checks that the one it names is
    // still in the recipe.
    TakePose(recipe, row);
    row.Set("behaviourID", AddBehaviours(unit, roleId, recipe));
    // DefaultContent reads the area and AppendDefaultRoles the roles, both from the unit's own
    // recipe; here they are only dropped so that they do not count as leftovers.
    for (const char* readElsewhere : {"area", "roles"}) Take(recipe, readElsewhere);
    RefuseLeftovers(recipe);
    tables_.Add("kiruUnit", unit.id, std::move(row));
  }

  static void TakePose(Data& recipe, Data& row) {
    row.Set("unitPos", TextAt(PositionText(recipe.Find("at")), row));
    Take(recipe, "at");
    if (const Data scale = Take(recipe, "scale"); !scale.IsNull()) {
      const std::string text = JoinedText(scale);
      // A scale of 2 becomes "2;2;1" and [2, 3] becomes "2;3;1"; a longer list is joined as
      // written.
      row.Set("unitScale", TextAt(scale.IsScalar()            ? fmt::format("{0};{0};1", scale.Float())
                                  : scale.Items().size() == 2 ? text + ";1"
                                                              : text,
                                  scale));
    }
    if (const Data rot = Take(recipe, "rot"); !rot.IsNull()) {
      // A single number turns about z, so 90 becomes "0;0;90"; a list is kept as it is.
      row.Set("unitRotate", rot.IsList() ? rot : TextAt(fmt::format("0;0;{}", rot.Float()), rot));
    }
    Move(recipe, "order", row, "defaultSortOrder");
    if (const Data by = Take(recipe, "orderBy"); !by.IsNull()) {
      row.Set("specificOrderMethod", IntAt(CategoryBase(by), by));
      if (!recipe.Find(by.Text())) by.Fail("the unit has no {}", by.Text());
    }
  }

  // Adds a row for each behaviour and returns the ids in chain order. The holder gets two extras
  // first: the id of the unit's role, if it has one, and the units it holds from the start.
  Data AddBehaviours(const Unit& unit, int roleId, Data& recipe) {
    if (!unit.held.empty() && !recipe.Find("holder")) recipe.Fail("only a holder has holds:");
    Data ids = ListAt(recipe);
    for (const std::string& key : TakeChain(recipe)) {
      Data behaviour = Take(recipe, key);
      if (!behaviour.IsMap()) behaviour.Fail("a behaviour is a kind's name or a map");
      if (key == "holder" && roleId != 0) SetDefault(behaviour, "kiruRoleId", IntAt(roleId, behaviour));
      if (key == "holder" && !unit.held.empty()) {
        Data contents = ListAt(behaviour);
        for (const Unit* held : unit.held) contents.Append(DefaultContent(behaviour, *held));
        behaviour.Set("defaultHoldedPlacers", std::move(contents));
      }
      ids.Append(IntAt(AddBehaviour(tables_, key, behaviour), behaviour));
    }
    return ids;
  }

  // 0 for a unit that is no role.
  int AddRole(const Unit& unit, Data& recipe) {
    Data row = Take(recipe, "role");
    const bool real = ViewOf(recipe) == EKiruViewType::Role;
    // Only a mannequin may leave its id out; it then takes the next one from 1001 up.
    if (real && !(row.IsMap() && row.Find("id"))) recipe.Fail("a real role needs role: {{id: ...}}");
    if (row.IsNull()) return 0;

    const int id = row.Find("id") ? row.Find("id")->Int() : nextMannequinRoleId_++;
    SetDefault(row, "name", TextAt(unit.name, row));
    SetDefault(row, "isRealRole", IntAt(real, row));
    row.Set("kiruUnitId", IntAt(unit.id, row));
    tables_.Add("kiruRole", id, std::move(row));
    // The document is kept beside the id so that AddOffsets can match offsets that name a thing.
    roles_.emplace_back(id, unit.thing);
    return id;
  }

  int AddAsset(const Unit& unit, Data& recipe) {
    const EKiruViewType view = ViewOf(recipe);
    Take(recipe, "view");
    if (!recipe.Find("template")) recipe.Fail("'{}' has no node: and no template:", unit.thing->path);
    Data row = MapAt(*recipe.Find("template"));
    row.Set("assetType", IntAt(static_cast<int>(view), row));
    Move(recipe, "template", row, "assetPath");
    Move(recipe, "size", row, "assetSize");
    if (Data clothes = Take(recipe, "clothes"); !clothes.IsNull()) {
      // Clothes that name no resource path use the unit's own document.
      SetDefault(clothes, "clothesResPath", TextAt(unit.thing->path, clothes));
      const int id =
          tables_.AddShared("kiruClothes", clothes, [](int index) { return kFirstClothesId + index; });
      row.Set("clothesId", IntAt(id, clothes));
    }
    if (view != EKiruViewType::HeadWear && view != EKiruViewType::ForeBackHeadwear) {
      return tables_.AddShared("kiruAsset", row, [](int index) { return kFirstAssetId + index; });
    }

    // The index starts at 0, so n runs from 1 and the first headwear is 130001.
    const int id =
        tables_.AddShared("kiruAsset", row, [](int index) { return kHeadwearAssetBase + 1 + index; });
    if (id >= kHeadwearAssetBase + kHeadwearLimit) row.Fail("there is room for only 99 kinds of headwear");
    // If the id is known already, the offsets stored first stay. Take still runs, so the key never
    // ends up among the leftovers.
    headwear_.try_emplace(id, Take(recipe, "offsets"));
    return id;
  }

  void AddOffsets(int assetId, const Data& offsets) {
    std::map<const Document*, Data> named;
    Data forAll;
    // Names are resolved to documents, the same key under which the roles were remembered; "all"
    // is kept apart as the fallback.
    for (const auto& [name, offset] : offsets.Entries()) {
      (name == "all" ? forAll : named[&documents_.Get(name, "unit", offset)]) = offset;
    }
    for (const auto& [roleId, thing] : roles_) {
      // An offset for the role's own document wins over "all"; with neither, the role gets no row
      // for this headwear.
      const Data& offset = named.contains(thing) ? named.at(thing) : forAll;
      if (offset.IsNull()) continue;
      Data row = MapAt(offset);
      row.Set("offset", TextAt(PositionText(&offset), offset));
      // Headwear 130005 on role 1001 gets the key 5 + 1001 * 100 = 100105.
      tables_.Add("kiruHeadwearOffset", assetId - kHeadwearAssetBase + roleId * kHeadwearLimit,
                  std::move(row));
    }
  }

  const Documents& documents_;
  Tables& tables_;
  Town town_;
  // Each role's id with the document of its unit, in the order the units were added.
  std::vector<std::pair<int, const Document*>> roles_;
  std::map<int, Data> headwear_;  // `offsets` by asset id
  int nextMannequinRoleId_ = kFirstMannequinRoleId;
};

}  // namespace

void AddRows(const Documents& documents, const SoundIds& sounds, Tables& tables) {
  RowWriter(documents, sounds, tables).Write();
}

}  // namespace kiru::bake
