/*
 * Checks the rows for units, behaviours, roles and venues against each other and against the
 * templates and sprites they name. A unit leads to its asset row, that to a template, and
 * UnitNodes then answers whether the nodes its behaviours need are there. Failures throw, which
 * ends the check of that row alone, so a row shows one mistake per run.
 */
#include "check/checks.h"
#include "check/row_check.h"
#include "engine/assets/asset_library.h"
#include "engine/physics/collider.h"
#include "interact/behaviour_kinds.h"

namespace kiru::check {
namespace {

// The area type that leads to a point node. Any other value leads to a polygon node.
constexpr int kPointArea = 0;

// The nodes that a unit's behaviours will look for in its template.
class UnitNodes {
 public:
  // Throws at once if the template is missing. `path_` must stay declared before `root_`, whose
  // initializer reads it. All three members are references, so the asset row and `at` must outlive
  // this object.
  UnitNodes(const kiruAssetItem& asset, const Data& at)
      : path_(asset.assetPath), root_(ExpectTemplate(path_, at)), at_(at) {}

  void ExpectNode(const std::string& node, std::string_view user) const {
    if (!root_.Find(node)) at_.Fail("the {} needs a node '{}' in {}", user, node, path_);
  }

  template <class Shape = Collider>
  void ExpectCollider(const std::string& node, std::string_view user) const {
    // Throws if the node is missing, so the result of Find below can be dereferenced.
    ExpectNode(node, user);
    if (!root_.Find(node)->Get<Shape>()) {
      at_.Fail("the {} needs a {} on '{}' in {}", user, TypeName(typeid(Shape)), node, path_);
    }
  }

 private:
  const std::string& path_;
  const Node& root_;
  const Data& at_;
};

// A role or a mannequin holds things on its body, and has no hold areas.
bool HoldsOnItsBody(EHolderType kind) {
  using enum EHolderType;
  return kind == RoleHolder || kind == FakeRoleHolder || kind == NoHeadEmptyBodyFakeRole ||
         kind == OnlyHeadwearRoleModelHolder;
}

// A kind number that no member names is that of a kind outside the town, which its test registers. Its class
// may find its nodes elsewhere.
template <class Kind>
bool IsNamed(Kind kind) {
  // With five names, kinds 0 to 4 pass. A negative kind turns into a huge size_t and fails as
  // well.
  return static_cast<size_t>(kind) < std::size(KindNames<Kind>::kAll);
}

// Kinds that hold on the body need only a role row and leave early. The others need a trigger area
// row with a collider on each of its nodes, even when their kind has no name. Only named kinds
// must also have the hold nodes.
void CheckHolder(const kiruHolderBehaviourItem& holder, const UnitNodes& nodes, const Data& at) {
  const EHolderType kind = BehaviourKindOf<EHolderType>(holder.id);
  if (HoldsOnItsBody(kind)) {
    ExpectRow(Tables().p_kiruRole, holder.kiruRoleId, at);
    return;
  }
  for (const std::string& node :
       ExpectRow(Tables().p_kiruTriggerArea, holder.TriggerAreaId, at).polygonAreas) {
    nodes.ExpectCollider(node, "holder's area");
  }
  if (!IsNamed(kind)) return;
  // Area 0 with the pointRoot `a` asks for `holdRoot/point/a`. Area 1 with the polygonRoot `b`
  // asks for `holdRoot/polygon/b`.
  for (const int area : holder.holdAreaType) {
    nodes.ExpectNode(
        area == kPointArea ? "holdRoot/point/" + holder.pointRoot : "holdRoot/polygon/" + holder.polygonRoot,
        "holder");
  }
}

// The id does double work: its category picks the table, and the whole id is then the row's key in
// that table.
void CheckBehaviour(int id, const UnitNodes& nodes, const Data& at) {
  const DataManager& tables = Tables();
  switch (BehaviourCategoryOf(id)) {
    using enum EKiruBehaviourType;
    case Holder:
      return CheckHolder(ExpectRow(tables.p_kiruHolderBehaviour, id, at), nodes, at);
    case Dragger: {
      const kiruDraggerBehaviourItem& dragger = ExpectRow(tables.p_kiruDraggerBehaviour, id, at);
      // A kind outside the town may be picked up by colliders of its own choosing.
      if (IsNamed(BehaviourKindOf<EDraggerType>(id)))
        nodes.ExpectCollider(dragger.DragColliderNode, "dragger");
      return;
    }
    // Asks for a PolygonCollider by name, where other users of ExpectCollider accept any Collider.
    case DropperCatcher:
      return nodes.ExpectCollider<PolygonCollider>(
          ExpectRow(tables.p_kiruDropperCatcherBehaviour, id, at).dropperHolderArea,
          "catcher's dropperHolderArea");
    case Placer:
      for (const int area : ExpectRow(tables.p_kiruPlacerBehaviour, id, at).holdAreaType) {
        nodes.ExpectNode(area == kPointArea ? "placeRoot/point" : "placeRoot/polygon", "placer");
      }
      return;
    // From here on a row is enough, as these categories ask nothing of the template.
    case Dropper:
      ExpectRow(tables.p_kiruDropperBehaviour, id, at);
      return;
    case Custom:
      ExpectRow(tables.p_kiruCustomBehaviour, id, at);
      return;
    case Rollback:
      ExpectRow(tables.p_kiruRollbackBehaviour, id, at);
      return;
    case Eatable:
      ExpectRow(tables.p_kiruEatableBehaviour, id, at);
      return;
    default:
      at.Fail("{} is no behaviour id", id);
  }
}

// The id with which a text such as "12;0" or "12:2|0;0;0" begins.
int LeadingId(const std::string& text, const Data& at) {
  // For "12:2|0;0;0" the first separator is at index 2, which leaves "12". A text without
  // separators is taken whole. Wrapping the piece in a Data keeps the entry's place with it.
  return Data::Scalar(text.substr(0, text.find_first_of(";:|")), at.Place()).Int();
}

}  // namespace

void CheckUnits(Findings& findings) {
  const DataManager& tables = Tables();
  ForEachRow(tables.p_kiruAsset, findings, [&](const kiruAssetItem& row, WrittenRow at) {
    ExpectTemplate(row.assetPath, at["assetPath"]);
    ExpectVec2(row.assetSize, at["assetSize"]);
    // Leaves only this row's check. Views of other types need no clothes row.
    if (static_cast<EKiruViewType>(row.assetType) != EKiruViewType::Clothes) return;
    if (!tables.p_kiruClothes.Dict.Find(row.clothesId))
      at["clothesId"].Fail("a Clothes view needs its clothes: row");
  });
  ForEachRow(tables.p_kiruUnit, findings, [&](const kiruUnitItem& row, WrittenRow at) {
    ExpectVec2(row.unitPos, at["unitPos"]);
    ExpectVec3(row.unitRotate, at["unitRotate"]);
    ExpectVec3(row.unitScale, at["unitScale"]);
    // If the asset row or its template is missing, this throws, and the unit's triggers and
    // behaviours stay unchecked until that is mended.
    const UnitNodes nodes(ExpectRow(tables.p_kiruAsset, row.unitAssetID, at["unitAssetID"]),
                          at["unitAssetID"]);
    for (const std::string& node : row.syncTriggers) nodes.ExpectCollider(node, "unit's syncTriggers");
    for (const int id : row.behaviourID) CheckBehaviour(id, nodes, at["behaviourID"]);
  });
}

void CheckBehaviours(Findings& findings) {
  const DataManager& tables = Tables();
  ForEachRow(tables.p_kiruDraggerBehaviour, findings,
             [&](const kiruDraggerBehaviourItem& row, WrittenRow at) {
               // The number is checked as a sound id whatever the dragger's kind.
               ExpectRowOrNone(tables.p_kiruAudio, row.relatedIntVal, at["relatedIntVal"]);
             });
  ForEachRow(tables.p_kiruHolderBehaviour, findings, [&](const kiruHolderBehaviourItem& row, WrittenRow at) {
    ExpectVec2(row.holderSize, at["holderSize"]);
    for (const int id : row.InvalidUnitIds) ExpectRow(tables.p_kiruUnit, id, at["InvalidUnitIds"]);
    for (const char* column : {"validUnitIds", "defaultHoldedPlacers"}) {
      // For a column that wasn't written, `at` gives the whole row, which is a map and so is
      // skipped here.
      if (!at[column].IsList()) continue;
      // Walks the entries as written, not the loaded row, so that a failure points at the very
      // entry.
      for (const Data& entry : at[column].Items())
        ExpectRow(tables.p_kiruUnit, LeadingId(entry.Text(), entry), entry);
    }
  });
}

void CheckRoles(Findings& findings) {
  const DataManager& tables = Tables();
  ForEachRow(tables.p_kiruRole, findings, [&](const kiruRoleItem& row, WrittenRow at) {
    // A role can't do without its unit, while the sound and the worn or held things below may be
    // none.
    ExpectRow(tables.p_kiruUnit, row.kiruUnitId, at["kiruUnitId"]);
    ExpectRowOrNone(tables.p_kiruAudio, row.roleEnterAudioId.value, at["roleEnterAudioId"]);
    ExpectRowOrNone(tables.p_kiruUnit, row.defaultHeadwear, at["defaultHeadwear"]);
    ExpectRowOrNone(tables.p_kiruUnit, row.defaultClothes, at["defaultClothes"]);
    ExpectRowOrNone(tables.p_kiruUnit, row.defaultLeftHand, at["defaultLeftHand"]);
    ExpectRowOrNone(tables.p_kiruUnit, row.defaultRightHand, at["defaultRightHand"]);
  });
  ForEachRow(tables.p_kiruClothes, findings, [](const kiruClothesItem& row, WrittenRow at) {
    for (const std::string& part :
         {row.body, row.leftArm, row.rightArm, row.leftLeg, row.rightLeg, row.bodyExtra}) {
      // A part without a name is skipped. Otherwise the folder and the part make up the sprite's
      // path, as `a` and `b` give `a/b`.
      if (part.empty() || Assets().GetPack().Find(PackKind::Sprite, row.clothesResPath + "/" + part))
        continue;
      at["clothesResPath"].Fail("the drawing {} has no part '{}'", row.clothesResPath, part);
    }
  });
  ForEachRow(tables.p_npc, findings, [&](const npcItem& row, WrittenRow at) {
    // This id belongs to the localized audio table, unlike roleEnterAudioId above, which names an
    // audio row directly.
    ExpectRowOrNone(tables.p_localizationAudio, row.firstTriggerTip, at["firstTriggerTip"]);
  });
}

void CheckVenues(Findings& findings) {
  const DataManager& tables = Tables();
  ForEachRow(tables.p_kiruScene, findings, [&](const kiruSceneItem& row, WrittenRow at) {
    ExpectTemplate(row.scenePrefab, at["scenePrefab"]);
    // The two sounds live in different tables: sceneBgmId in the audio table, firstEnterAudio in
    // the localized one.
    ExpectRowOrNone(tables.p_kiruAudio, row.sceneBgmId.value, at["sceneBgmId"]);
    ExpectRowOrNone(tables.p_localizationAudio, row.firstEnterAudio, at["firstEnterAudio"]);
    ExpectVec3(row.camDefaultPos, at["camDefaultPos"]);
    ExpectVec2(row.camRange, at["camRange"]);
    // Here 0 doesn't stand for none: each listed id needs a unit row.
    for (const int id : row.sceneUnits) ExpectRow(tables.p_kiruUnit, id, at["sceneUnits"]);
  });
}

}  // namespace kiru::check
