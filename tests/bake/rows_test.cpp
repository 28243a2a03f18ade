/*
 * Checks how things, units and venues written in YAML become rows of the game's tables. Each test
 * bakes a little town on top of shared kinds, then finds rows by unit name and follows the ids in
 * them to other tables. Ids are mostly looked up and not spelled out, since the bake hands them
 * out.
 */
#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "bake/data_edit.h"
#include "interact/behaviour_kinds.h"

namespace kiru::bake {
namespace {

using testing::StartsWith;

// The kinds the towns build on. Their file lies in the folder kinds, so item is found there as
// kinds/item.
constexpr const char* kKinds = R"(
things:
  item:
    node: {}
    unit:
      dropper: Normal
      dragger: {kind: Normal, relatedIntVal: 7}
      placer: {kind: RoleRelatedPlacer, holdAreaType: [point, polygon], handheld: yes}
  table: {node: {}, unit: {holder: Normal, catcher: Normal}}
  friend: {node: {}, unit: {view: Role, holder: RoleHolder}}
)";

class BakedRows : public BakeFixture {
 protected:
  void BakeTown(Files files) {
    files["kinds/all.yaml"] = kKinds;
    pack_ = BakeFiles(files);
  }

  // A missing document makes value() throw, which fails the test at once.
  Data Load(const std::string& path) const {
    return Data::Decode(pack_.Find(PackKind::Document, path).value());
  }
  Data Table(const std::string& name) const { return Load("binconfigdata/" + name); }
  Data Row(const std::string& table, const Data& id) const { return Table(table).At(id.Text()); }

  Data UnitNamed(std::string_view name) const {
    const Data units = Table("kiruUnit");
    for (const auto& [id, row] : units.Entries()) {
      if (row.At("unitName").Text() == name) return row;
    }
    Fail("no unit is called {}", name);
  }

  std::string IdOf(std::string_view name) const { return Column(UnitNamed(name), "id"); }

  // The index counts along the unit's behaviourID list, and the table has to be the one for the
  // behaviour at that place, since the id is looked up there.
  Data BehaviourOf(std::string_view unit, std::size_t index, const std::string& table) const {
    return Row(table, UnitNamed(unit).At("behaviourID").Items().at(index));
  }

  static std::string Column(const Data& row, std::string_view column) { return JoinedText(row.At(column)); }

  Pack pack_;
};

TEST_F(BakedRows, AVenueBecomesSceneUnitAssetAndBehaviourRows) {
  // The annex names venue 12 without defining it and so adds to the gym's venue. The table holds
  // an apple, and the last item refers to others by label.
  BakeTown(
      {{"snacks/apple.yaml", "use: item\nunit: {size: [1, 2], placer: {eatable: yes}, rollback: Default}"},
       {"gym/annex.yaml", "venue: 12\nplace: [item: {label: late, dragger: Arrow, dropper: null}]"},
       {"gym/gym.yaml", R"(
venue: {id: 12, camRange: [-9, 9]}
node: {}
place:
  - table: {id: 14043, at: [1, -2], scale: 2, chain: [catcher], orderBy: holder, holds: [apple: [0.5, 0]]}
  - item: {custom: {kind: Marker, relatedStrVals: ["$table:0.5", [$apple, $gym.late], $$1]}}
)"}});

  EXPECT_EQ(pack_.List(PackKind::Document, "binconfigdata/").size(), 29u);
  const Data scene = Table("kiruScene").At("12");
  // The venue's own units come first and the annex's after them, although annex.yaml sorts before
  // gym.yaml. The apple is missing because it is held, not placed.
  EXPECT_EQ(Column(scene, "sceneUnits"), "14043;" + IdOf("item") + ";" + IdOf("late"));
  EXPECT_EQ(scene.At("camRange").Text(), "-9;9");
  EXPECT_EQ(Column(scene, "scenePrefab"), "gym/gym");

  const Data table = UnitNamed("table");
  // The kind writes holder before catcher, but the chain names catcher, so 80101 comes first and
  // the holder is at index 1.
  EXPECT_EQ(Column(table, "behaviourID"), "80101;20601");
  // One scale number is used for x and y and leaves z at 1.
  EXPECT_EQ(Column(table, "unitPos") + " " + Column(table, "unitScale"), "1;-2 2;2;1");
  EXPECT_EQ(Column(table, "specificOrderMethod"), "20000");
  const Data holder = BehaviourOf("table", 1, "kiruHolderBehaviour");
  EXPECT_EQ(Column(holder, "defaultHoldedPlacers"), IdOf("apple") + ":2|0.5;0;0");
  EXPECT_EQ(Column(Row("kiruTriggerArea", holder.At("TriggerAreaId")), "polygonAreas"), "collider");

  // The apple's rollback joins the end of the inherited list. Being eatable, it needs a placer row
  // of its own, 50201, while item and late have equal placers and share 50202.
  EXPECT_EQ(Column(UnitNamed("apple"), "behaviourID"), "10301;30401;50201;90301");
  EXPECT_EQ(Column(UnitNamed("item"), "behaviourID"), "10301;30401;50202;72001");
  // A null dropper takes the inherited 10301 out.
  EXPECT_EQ(Column(UnitNamed("late"), "behaviourID"), "31001;50202");
  // Changing the dragger's kind to Arrow keeps the other inherited field, 7.
  EXPECT_EQ(Column(BehaviourOf("late", 0, "kiruDraggerBehaviour"), "relatedIntVal"), "7");
  const Data placer = BehaviourOf("apple", 2, "kiruPlacerBehaviour");
  // In these columns 0 stands for yes and 1 for no: the apple is eatable and handheld but not
  // clothes.
  EXPECT_EQ(Column(placer, "ifEatable") + Column(placer, "ifHandheld") + Column(placer, "ifClothes"), "001");
  // A reference is replaced by the id even inside a longer text, the nested list is flattened, and
  // a doubled dollar sign leaves a plain one.
  EXPECT_EQ(Column(BehaviourOf("item", 3, "kiruCustomBehaviour"), "relatedStrVals"),
            "14043:0.5;" + IdOf("apple") + ";" + IdOf("late") + ";$1");

  const Data asset = Row("kiruAsset", UnitNamed("apple").At("unitAssetID"));
  EXPECT_EQ(Column(asset, "assetPath") + " " + asset.At("assetSize").Text(), "snacks/apple 1;2");
  EXPECT_EQ(Load("snacks/apple").At("node").At("use").Text(), "kinds/item");
}

TEST_F(BakedRows, RolesGetTheirOutfitsOffsetsAndSeats) {
  // The cat gives no position and no behaviour to sit on, while the deer gives both. The cap has
  // an offset for all roles and another for the deer.
  BakeTown({{"cast.yaml", R"(
things:
  cap: {use: item, unit: {view: HeadWear, offsets: {all: [0, 1], deer: [0, 2]}}}
  shirt: {use: item, unit: {view: Clothes, clothes: {body: torso}}}
  cat: {use: friend, unit: {role: {id: 1, defaultHeadwear: $cap}}}
  deer: {use: friend, unit: {role: {id: 3, defaultClothes: $shirt}}}
venue: {id: 11}
node: {}
place: [table: {id: 5, at: [4, 1], roles: [cat, deer: {at: [2, 0], on: catcher}]}]
)"}});

  const Data deer = Table("kiruRole").At("3");
  EXPECT_EQ(Column(deer, "kiruUnitId"), IdOf("deer"));
  EXPECT_EQ(Column(deer, "defaultClothes"), IdOf("shirt"));
  EXPECT_EQ(Column(deer, "isRealRole"), "1");
  // The role's id is also written into its holder, which is the first behaviour even though the
  // kind writes the view before it.
  EXPECT_EQ(Column(BehaviourOf("deer", 0, "kiruHolderBehaviour"), "kiruRoleId"), "3");
  const Data shirt = Row("kiruAsset", UnitNamed("shirt").At("unitAssetID"));
  EXPECT_EQ(Column(Row("kiruClothes", shirt.At("clothesId")), "clothesResPath"), "shirt");

  EXPECT_EQ(Column(UnitNamed("cap"), "unitAssetID"), "130001");
  // Role 1, the cat, has no offset of its own and gets the one for all in row 101. Role 3, the
  // deer, gets its own in row 301.
  EXPECT_EQ(Column(Table("kiruHeadwearOffset").At("101"), "offset"), "0;1");
  EXPECT_EQ(Column(Table("kiruHeadwearOffset").At("301"), "offset"), "0;2");
  // Both entries carry the table's id, 5. The cat falls back to the table's position, 4;1, and the
  // deer has its own, 2;0.
  EXPECT_EQ(Column(Table("kiruScene").At("11"), "sceneDefaultRoles"),
            IdOf("cat") + "|5|2|4;1;10|1;" + IdOf("deer") + "|5|0|2;0;10|2");
}

TEST_F(BakedRows, GeneratedIdsAvoidWrittenOnesAndOutgrowAHundredVariants) {
  // The row 72001 is written by hand, and it is the id the first Marker would otherwise get, as in
  // the venue test above.
  std::string venue = "rows: {kiruCustomBehaviour: {72001: {}}}\nvenue: {id: 1}\nnode: {}\nplace:\n";
  // Each item gets a different value, because equal behaviours would share a row and the count
  // would fall short.
  for (int i = 0; i < 150; ++i)
    venue += fmt::format("- item: {{custom: {{kind: Marker, relatedIntVal: {}}}}}\n", i);
  BakeTown({{"v.yaml", venue}});

  const Data rows = Table("kiruCustomBehaviour");
  EXPECT_EQ(rows.Entries().size(), 151u);
  int previous = 0;
  for (const auto& [key, row] : rows.Entries()) {
    const int id = std::stoi(key);
    // exchange returns the previous id while storing this one, so the ids have to rise strictly.
    EXPECT_GT(id, std::exchange(previous, id));
    // Past a hundred variants an id must still decode to the same category and kind, or the game
    // would build another behaviour from it.
    EXPECT_EQ(BehaviourCategoryOf(id), EKiruBehaviourType::Custom);
    EXPECT_EQ(BehaviourKindOf<ECustomType>(id), ECustomType::Marker);
  }
}

TEST_F(BakedRows, AThingsFixedIdGoesToItsFirstPlacementAndIsNotInherited) {
  BakeTown({{"photo.yaml", "use: item\nunit: {id: 15087}"},
            {"ball.yaml", "use: item\nunit: {id: 18084}\npath: Old/Ball"},
            {"big_ball.yaml", "use: ball"},
            {"v.yaml", "venue: {id: 1}\nnode: {}\nplace: [big_ball, ball, ball]"}});
  // The big ball uses ball but not its id, and gets 500001. The first ball takes 18084, and the
  // second needs a fresh id, 500002.
  EXPECT_EQ(Column(Table("kiruScene").At("1"), "sceneUnits"), "500001;18084;500002");
  // The photo is not placed in any venue and still has its row.
  EXPECT_EQ(IdOf("photo"), "15087");
  EXPECT_TRUE(Load("old/ball").Find("node"));
}

TEST_F(BakedRows, MistakesNameFileLineAndReason) {
  const std::string venue = "venue: {id: 1}\nnode: {}\nplace:\n";
  const std::pair<std::string, const char*> cases[] = {
      {"node: {}\nrows: [", "v.yaml:2: "},
      {"node: {}\nnode: {}", "v.yaml:2: the key 'node' is written twice"},
      {"rows:\n  kiruUnits: {1: {}}", "v.yaml:2: there is no table 'kiruUnits'"},
      {"rows: {npc: {1: {firstTriggerTip: $gone}}}", "v.yaml:1: nothing is called $gone"},
      {"use: v", "v.yaml:1: 'v' has no node: or unit:"},
      {"venue: 9\nplace: [item]", "v.yaml:1: there is no venue 9"},
      {venue + "- gone", "v.yaml:4: there is no file 'gone'"},
      {venue + "- item: {id: 4}\n- item: {id: 4}", "v.yaml:5: kiruUnit 4 is already defined at v.yaml:4"},
      {venue + "- item: {dragger: Flying}", "v.yaml:4: 'Flying' is none of ClothesDragger"},
      {venue + "- item: {scael: 2}", "v.yaml:4: unknown key 'scael'"},
      {venue + "- item: [1]", "v.yaml:4: a position is [x, y]"},
      {venue + "- table: {holds: [table]}", "v.yaml:4: 'table' needs a placer"},
      {venue + "- item\n- item\n- table: {holder: {relatedIntVal: $item}}", "v.yaml:6: v has several 'item'"},
      {venue + "- friend", "v.yaml:4: a real role is not placed"},
      {"node: {}\nunit: {id: 1, holder: Normal, holds: [v]}", "v.yaml:2: 'v' holds itself"},
  };
  for (const auto& [text, error] : cases) {
    // Just the start is compared, which leaves the rest of a message, such as a list of the valid
    // names, free to change.
    EXPECT_THAT(ErrorOf({{"kinds/all.yaml", kKinds}, {"v.yaml", text}}), StartsWith(error));
  }
}

}  // namespace
}  // namespace kiru::bake
