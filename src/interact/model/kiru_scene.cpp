/*
 * Builds a venue's units, keeps the list of them and gives them their drawing order. SetUp makes
 * the root, LoadSceneData then fills SceneUnitDict and ends with ReOrder, which makes
 * OrderedUnits, the back-to-front list of the units that nothing carries. Later changes go through
 * ReorderAll, which renumbers one unit and, where needed, its carrier or the units after it.
 * Numbers run on from unit to unit, so a range that grows pushes the later ones up.
 */
#include "interact/model/kiru_scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/app/game_config.h"
#include "framework/save/kiru_unit_save_data.h"
#include "framework/util/extensions.h"
#include "interact/behaviour_kinds.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "roles/holders/kiru_holder_role.h"
#include "roles/kiru_roles_manager.h"

namespace kiru {
namespace {

// A scene whose numbers have crept this close to the limit is ordered from the start again.
constexpr int kSortOrderLimit = 32767;
constexpr int MAX_SORTORDER_THRESHOLD = 10;

// The first unit of that row, in any scene or none, that has a holder.
KiruIndex HolderIndexOf(int unitId) {
  for (const Ref<IKiruUnit>& unit : Interact().AllUnits()) {
    if (unit->KiruUnitCfg().id == unitId && HasFlag(unit->BehaviourType(), EKiruBehaviourType::Holder)) {
      return unit->UnitIndex();
    }
  }
  return {};
}

}  // namespace

AbsKiruScene::AbsKiruScene(Ref<Node> parent, const YVKiruSaveData& profile, const kiruSceneItem& row)
    : parent_(parent), row_(row) {
  // The map points into the profile, which must therefore outlive the scene and keep its records
  // in place. When two records share a UnitID, emplace keeps the first.
  for (const KiruUnitSaveData& record : profile.Datas) SaveDataDict.emplace(record.UnitID, &record);
}

void AbsKiruScene::SetUp() {
  root_ = Instantiate(row_.scenePrefab, parent_);
  root_->SetLocalPosition(Default_Scene_Local_Pos);
  root_->SetLocalEuler(Vec3(0));
  root_->SetLocalScale(1);
}

bool AbsKiruScene::IfLoaded() const {
  // A scene without units counts as not loaded, although all_of alone would be true for it.
  return root_ && !SceneUnitDict.empty() &&
         std::ranges::all_of(SceneUnitDict, [](const auto& entry) { return entry.second->IfLoaded(); });
}

void AbsKiruScene::LoadSceneData() {
  for (const int unitId : row_.sceneUnits) {
    // Guarded one by one, so that a failing unit does not stop the rest of the row. A unit with no
    // record is still asked to load, with null.
    Guarded(row_.sceneName, [&] { BuildSceneUnit(unitId)->LoadSaveData(SavedRecordOf(unitId)); });
  }
  ReOrder(0, true);
}

// A row that belongs to a role is not spawned: the role comes from the roles manager's pool, is
// listed and put under the root, and then its holder is added to the scene.
Ref<IKiruUnit> AbsKiruScene::BuildSceneUnit(int unitId) {
  const kiruRoleItem* roleRow = KiruRolesManager::RoleRowOfUnit(unitId);
  if (!roleRow) return SpawnUnit(unitId);
  const Ref<IKiruUnit> role = KiruRolesManager::Instance().GetRolesFromPool(roleRow->id);
  AddRoleDataToTargetScene(role, *this);
  KiruHolderRoleNew::AddRoleToScene(*RoleHolderOf(*role), *this);
  role->LoadUnitBaseData();
  return role;
}

void AbsKiruScene::LoadSceneDefaultRoleData() {
  for (const std::string& entry : row_.sceneDefaultRoles) {
    // role unit | holder unit | hold area | x;y;z | store type
    const std::vector<std::string> parts = Extensions::Split(entry, '|');
    // "12|34|2|1;0;5|1" puts the role of unit row 12 on the holder of row 34, in area 2 at (1, 0,
    // 5), with store type Holder. Both are looked up among living units, so they must be built
    // before this runs. An entry with fewer than five parts throws.
    const DSceneRolePos place{HolderIndexOf(Extensions::ParseInt(parts.at(0))),
                              HolderIndexOf(Extensions::ParseInt(parts.at(1))),
                              static_cast<ERoleStoreType>(Extensions::ParseInt(parts.at(4))),
                              Extensions::String2Vec3(parts.at(3)), Extensions::ParseInt(parts.at(2))};
    if (place.RoleIndex && place.ContainerIndex) {
      // A second entry for the same role replaces the first.
      SceneRolePosDict[place.RoleIndex] = place;
    } else {
      Log("{} has no role or no holder for '{}'", row_.sceneName, entry);
    }
  }
}

SceneCameraSetUp AbsKiruScene::InitSceneCamera(Camera& camera) const {
  SceneCameraSetUp setUp{Extensions::String2Vec3(row_.camDefaultPos), Extensions::String2Vec2(row_.camRange)};
  const Vec2 standard = GameConfig::StandardScreenResolution;
  // A wider screen shows more at each side, so the camera may pan less. With size 5 on a 2:1
  // screen this is 5 * (2 - 1.78), about 1.11, and a range of -4 to 4 shrinks to -2.89 to 2.89. On
  // a narrower screen it is negative and the range grows.
  const float extraHalfWidth = camera.OrthographicSize() * (Screen().Aspect() - standard.x / standard.y);
  float left = setUp.camMoveRange.x + extraHalfWidth;
  float right = setUp.camMoveRange.y - extraHalfWidth;
  // When the screen shows more than the range allows, the camera stays at its middle. This also
  // keeps std::clamp below valid, which needs left <= right.
  if (left > right) left = right = (left + right) / 2;
  setUp.camRealMoveRange = {left, right};
  setUp.position.x = std::clamp(setUp.position.x, left, right);
  camera.GetNode().SetLocalPosition(setUp.position);
  return setUp;
}

void AbsKiruScene::Dispose() {
  // Goes by the keys, because DisposeUnit takes units out of SceneUnitDict on the way. An index
  // that has already gone with another unit is ignored.
  for (const KiruIndex index : SceneUnitDict.Keys()) Interact().DisposeUnit(index);
  Extensions::DestroyObj(root_);
  Destroy();
}

void AbsKiruScene::AddUnit(IKiruUnit& unit) {
  unit.SetUnitInScene(this);
  // Whichever link is passed in, the outermost is listed, so calls through the map reach every
  // behaviour.
  SceneUnitDict.Add(unit.UnitIndex(), unit.Outermost());
}

Ref<IKiruUnit> AbsKiruScene::SpawnUnit(int unitId) {
  const Ref<IKiruUnit> unit = KiruInteractUtils::GenerateNewUnit(unitId, this);
  unit->LoadUnitBaseData();
  AddUnit(*unit);
  return unit;
}

Ref<IKiruUnit> AbsKiruScene::FindUnitByCfgId(int unitId) const {
  for (const auto& [index, unit] : SceneUnitDict) {
    if (unit->KiruUnitCfg().id == unitId) return unit;
  }
  return {};
}

Ref<IKiruUnit> AbsKiruScene::OwnerOf(Ref<Collider> collider) const {
  for (const auto& [index, unit] : SceneUnitDict) {
    if (unit->OwnsCollider(collider)) return unit;
  }
  return {};
}

const KiruUnitSaveData* AbsKiruScene::SavedRecordOf(int unitId) const {
  const auto found = SaveDataDict.find(unitId);
  return found == SaveDataDict.end() ? nullptr : found->second;
}

void AbsKiruScene::AddRoleDataToTargetScene(Ref<IKiruUnit> role, AbsKiruScene& target) {
  if (!role) return;
  target.AddUnit(*role);
  role->TrsKiru()->SetParent(target.KiruScene());
}

void AbsKiruScene::RemoveRoleFromScene(IKiruUnit& role, AbsKiruScene& scene) {
  KiruHolderRoleNew::RemoveRolePossessionsFromCurScene(RoleHolderOf(role), scene);
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(role.UnitIndex());
}

void AbsKiruScene::ReOrder(int baseOrder, bool) {
  std::vector<Ref<IKiruUnit>> units = SceneUnitDict.Values();
  // Carried units are left out, as their carrier numbers them within its own range.
  std::erase_if(units, [](const Ref<IKiruUnit>& unit) { return !unit->IsStoredInSceneUnits(); });
  // The lowest OrderCondition comes first and gets the lowest numbers. Being stable, the sort
  // keeps units of equal condition in the order of arrival.
  std::ranges::stable_sort(units, {}, [](const Ref<IKiruUnit>& unit) { return unit->OrderCondition(); });
  OrderedUnits.clear();
  for (const Ref<IKiruUnit>& unit : units)
    OrderedUnits.push_back({unit->UnitIndex(), KiruRenderOrder::RenderDefault()});
  renderOrder_ = {baseOrder + 1, ReOrderFrom(OrderedUnits.begin(), baseOrder + 1)};
}

void AbsKiruScene::ReorderAll(KiruIndex index) {
  if (const Ref<IKiruUnit> unit = FindUnit(index)) ReorderAll(*unit);
}

void AbsKiruScene::ReorderFromFirst() {
  if (!OrderedUnits.empty()) renderOrder_.OrderMax = ReOrderFrom(OrderedUnits.begin(), renderOrder_.OrderMin);
}

void AbsKiruScene::ReorderAll(IKiruUnit& unit) {
  if (std::abs(renderOrder_.OrderMax - kSortOrderLimit) <= MAX_SORTORDER_THRESHOLD) return ReOrder(0, true);

  const KiruRenderOrder before = unit.RenderOrder();
  // ReOrder starts one above its base, so a unit that began at 5 is given 4 and begins at 5 again.
  unit.ReOrder(before.OrderMin - 1, true);
  if (const Ref<IKiruUnit> carrier = OutermostCarrierOf(unit)) {
    // A horse that takes a rider needs more numbers, and those after it belong to its neighbours on the
    // floor.
    if (unit.RenderOrder() != before) ReorderAll(*carrier);
    return;
  }
  const auto entry = std::ranges::find(OrderedUnits, unit.UnitIndex(), &OrderedUnit::index);
  // A unit that arrived after the last ReOrder has no entry yet; it keeps its new numbers and its
  // neighbours keep theirs.
  if (entry == OrderedUnits.end()) return;
  entry->order = unit.RenderOrder();

  const auto next = std::next(entry);
  const bool restStillFits =
      entry->order.OrderMax == (next == OrderedUnits.end() ? entry : next)->order.OrderMin;
  // If this unit's range now ends at 10 instead of 8, the next one is ordered from base 10, and so
  // on to the end of the list.
  if (!restStillFits) renderOrder_.OrderMax = ReOrderFrom(next, entry->order.OrderMax);
}

// Finds the unit directly under the scene's root that has this one somewhere below it. For a hat
// on a doll on a chair that is the chair: the doll's node is not a child of the root, so it is
// passed over.
Ref<IKiruUnit> AbsKiruScene::OutermostCarrierOf(const IKiruUnit& unit) const {
  // Asked of the whole unit: a link within, such as a role's holder, does not see that an outer placer is
  // held.
  if (unit.Outermost()->IsStoredInSceneUnits()) return {};
  for (const auto& [index, other] : SceneUnitDict) {
    const Ref<Node> node = other->TrsKiru();
    if (node->Parent() == root_ && index != unit.UnitIndex() && unit.TrsKiru()->IsUnder(*node)) return other;
  }
  return {};
}

int AbsKiruScene::ReOrderFrom(std::vector<OrderedUnit>::iterator first, int order) {
  for (OrderedUnit& entry : std::ranges::subrange(first, OrderedUnits.end())) {
    // Since the list was made, a unit may have gone, or been put on something that now orders it.
    const Ref<IKiruUnit> unit = FindUnit(entry.index);
    // A skipped entry uses up no numbers; the next unit continues from the same order.
    if (!unit || !unit->IsStoredInSceneUnits()) continue;
    unit->ReOrder(order, true);
    entry.order = unit->RenderOrder();
    order = entry.order.OrderMax;
  }
  // The last number used, or the given order when nothing was numbered.
  return order;
}

EKiruSceneType NormalKiruScene::SceneType() const { return EKiruSceneType::Normal; }

}  // namespace kiru
