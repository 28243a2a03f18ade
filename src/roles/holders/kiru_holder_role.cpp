// The role holder's set-up, its place in a scene and its drawing order. What it wears and holds is in
// role_outfit.cpp, and the events that pose it are in role_pose_events.cpp.
#include "roles/holders/kiru_holder_role.h"

#include <algorithm>

#include "interact/kiru_interact_utils.h"
#include "interact/model/kiru_scene.h"
#include "roles/placers/kiru_placer_headwear.h"

namespace kiru {
namespace {

using Role = KiruHolderRoleNew;

struct RoleRegistry {
  std::vector<Ref<Role>> all;
};

// The constructor runs this once the base is built, so a unit with the wrong view fails at once
// and view_ can be used without checks.
KiruRoleView& RequireRoleView(const IKiruUnit& unit) {
  auto* view = dynamic_cast<KiruRoleView*>(&unit.UnitView());
  if (!view) Fail("a role's holder needs a role's or a mannequin's view");
  return *view;
}

// An empty slot passes the number through. Otherwise the order has to be saved, since the item's
// RenderOrder is read back on the next line to find the last number used.
int ReorderHandheld(Ref<Role::Item> item, int order) {
  if (!item) return order;
  item->Outermost()->ReOrder(order, true);
  return item->RenderOrder().OrderMax;
}

// Goes down through the contents depth first: a bag that holds a box that holds a coin gives bag,
// box, coin.
void AppendWithContents(const IKiruUnit& unit, std::vector<Ref<IKiruUnit>>& units) {
  units.push_back(unit.Outermost());
  for (const auto& [index, content] : unit.ContainedUnits()) AppendWithContents(*content, units);
}

}  // namespace

Role::KiruHolderRoleNew(Owned<IKiruUnit> inner, int behaviourId)
    : KiruHolderDecorator(std::move(inner), behaviourId),
      KiruRoleCfg(RequireRow(Tables().p_kiruRole, HolderBehaviourCfg.kiruRoleId)),
      view_(RequireRoleView(*this)) {}

const std::vector<Ref<Role>>& Role::AllRoles() { return Global<RoleRegistry>().all; }

bool Role::IsAmongRoles(KiruIndex unit) {
  return std::ranges::any_of(AllRoles(),
                             [unit](const Ref<Role>& role) { return role && role->UnitIndex() == unit; });
}

void Role::SetUp() {
  KiruHolderDecorator::SetUp();
  Global<RoleRegistry>().all.push_back(this);
  // RoleBody::ReOrder calls these callbacks without testing them, so they are set before the
  // clothes are loaded.
  InitRoleViewCallbacks();
  LoadDefaultClothes();
}

void Role::OnDestroy() {
  // The registry holds plain references, so the role has to take itself out before it is gone.
  std::erase(Global<RoleRegistry>().all, this);
  KiruHolderDecorator::OnDestroy();
}

void Role::AddEvent() {
  KiruHolderDecorator::AddEvent();
  ListenForOwnUnit<EGameEvent::SET_PLACER_ON_ROLE>(&Role::PutOnRequestHandle);
  ListenForOwnUnit<EGameEvent::ROLE_IN_WATER_STATE>(&Role::RoleInWaterHandle);
  AddBodyEvents();
}

// Among the hits on this role, the one whose collider has the greatest EBodyColliderType wins, and
// the first of equals. Only a hit on that collider is accepted, so a touch that meets both a hand
// and the mouth selects the role through one of them. With no hit on the role, the answer is
// false.
bool Role::CanBeSelected(const UnitHit& hit, const UnitHits& hits) const {
  const UnitHit* best = nullptr;
  const auto partOf = [this](const UnitHit& touched) { return Body().ColliderTypeOf(touched.hit.collider); };
  for (const UnitHit& other : hits) {
    if (other.unit == UnitIndex() && (!best || partOf(other) > partOf(*best))) best = &other;
  }
  return best && best->hit.collider == hit.hit.collider;
}

// --- Drawing order

void Role::InitRoleViewCallbacks() {
  Body().BackHeadwearReorderAct = [this](int order) { return ReorderBackHeadwear(order); };
  Body().ForeHeadwearReorderAct = [this](int order) { return ReorderForeHeadwear(order); };
  Body().LeftHandheldReorderAct = [this](int order) { return ReorderleftHandheld(order); };
  Body().RightHandheldReorderAct = [this](int order) { return ReorderRightHandheld(order); };
}

int Role::ReorderBackHeadwear(int baseOrder) {
  const Ref<KiruPlacerRoleRelatedHeadwear> hat = Headwear.As<KiruPlacerRoleRelatedHeadwear>();
  // The cast gives null both for no hat and for a hat without a back, and then no number is used
  // up.
  return hat ? hat->BackReorder(baseOrder) : baseOrder;
}

// A hat without a back is drawn whole in front of the head.
int Role::ReorderForeHeadwear(int baseOrder) {
  const Ref<KiruPlacerRoleRelatedHeadwear> hat = Headwear.As<KiruPlacerRoleRelatedHeadwear>();
  // With no hat at all, ReorderHandheld gets an empty slot and returns baseOrder.
  return hat ? hat->ForeReorder(baseOrder) : ReorderHandheld(Headwear, baseOrder);
}

int Role::ReorderleftHandheld(int baseOrder) { return ReorderHandheld(LefthandItem, baseOrder); }

int Role::ReorderRightHandheld(int baseOrder) { return ReorderHandheld(RighthandItem, baseOrder); }

// --- Scenes

std::vector<Ref<IKiruUnit>> Role::Possessions() const {
  std::vector<Ref<IKiruUnit>> units;
  for (const Ref<Item>& item : {Clothes, Headwear, LefthandItem, RighthandItem}) {
    if (item) AppendWithContents(*item, units);
  }
  return units;
}

void Role::AddRoleToScene(Role& role, AbsKiruScene& scene) {
  scene.AddUnit(role);
  for (const Ref<IKiruUnit>& unit : role.Possessions()) scene.AddUnit(*unit);
}

void Role::RemoveRolePossessionsFromCurScene(Ref<Role> role, Ref<AbsKiruScene> scene) {
  if (!role || !scene) return;
  // Gathers the contents of the items too, so that a filled container does not leave its contents
  // listed in the scene. The role is not among its own possessions and is added by hand.
  std::vector<Ref<IKiruUnit>> leaving = role->Possessions();
  leaving.push_back(role);
  for (const Ref<IKiruUnit>& unit : leaving) {
    scene->SceneUnitDict.Remove(unit->UnitIndex());
    unit->SetUnitInScene({});
  }
}

}  // namespace kiru
