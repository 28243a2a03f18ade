/*
 * Turns a drag on a role into one of two things: carrying the role, or passing the gesture on to
 * the hat or hand item under the finger. The start of the drag decides which, and a hand-over is
 * remembered as an item and a finger. The later phases try to forward the gesture first and treat
 * it as the role's own only if that fails. On release a carried role goes into the drawer if it is
 * over it, and otherwise back into the scene.
 */
#include "roles/draggers/kiru_dragger_role.h"

#include <algorithm>

#include "engine/anim/armature.h"
#include "engine/render/camera.h"
#include "framework/app/game_config.h"
#include "interact/kiru_interact_manager.h"
#include "interact/scene_camera.h"
#include "roles/body/role_body.h"
#include "roles/holders/kiru_holder_role.h"
#include "roles/kiru_roles_manager.h"
#include "roles/role_drawer.h"

namespace kiru {
namespace {

Ref<IRoleDrawer> OpenDrawer() {
  const Ref<IRoleDrawer> drawer = FindRoleDrawer();
  return drawer && drawer->IsReadyForRoles() ? drawer : nullptr;
}

}  // namespace

void KiruDraggerRole::AddEvent() {
  KiruDraggerDecorator::AddEvent();
  ListenForOwnUnit<EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL>(&KiruDraggerRole::BackToRolePanelHandle);
}

KiruHolderRoleNew& KiruDraggerRole::RoleHolder() const { return *RoleHolderOf(*this); }

int KiruDraggerRole::OnBeginDragRenderOrder() const {
  return KiruDraggerDecorator::OnBeginDragRenderOrder() + GameConfig::KIRU_ROLE_UI_BASE_ORDER;
}

bool KiruDraggerRole::IsOnBody(const KiruGesture& gesture) const {
  const IRoleBody& body = static_cast<KiruRoleView&>(UnitView()).MainBody();
  return body.ColliderTypeOf(gesture.FirstCollider) != EBodyColliderType::Invalid;
}

// --- The three phases

void KiruDraggerRole::OnBeginDragUnit(KiruGesture& gesture) {
  if (!IsOnBody(gesture) || !CanBeDragged) return;
  RoleBody& body = *RoleBodyOf(*this);
  // A lying role keeps its things: the touch falls through and carries the role itself.
  if (const Ref<IKiruUnit> item = TouchedItem(gesture); item && !body.IfLying)
    return HandOver(*item, gesture);

  // Forgets an earlier hand-over. If it were kept and the same finger index came again,
  // ForwardMove would send this drag to the old item.
  tmpDragInd = {};
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  if (OpenDrawer()) {
    DrawOverDrawer(*TrsKiru());
    ifChangeLayer = true;
  }
  OnBeginDragDefault(gesture);
  body.ifOpenInertia = true;
}

void KiruDraggerRole::OnDraggingUnit(KiruGesture& gesture) {
  // A role that has gone back to the drawer is no longer the finger's.
  if (IsOnBody(gesture) && UnitInScene() && !ForwardMove(gesture)) OnDraggingDefault(gesture);
}

void KiruDraggerRole::OnEndDragUnit(KiruGesture& gesture) {
  if (!IsOnBody(gesture) || !UnitInScene() || !CanBeDragged || ForwardEnd(gesture)) return;
  // Only the finger that last began to carry the role may put it down. The drawer is tried after
  // that test because a successful try already moves the role.
  if (gesture.FingerIndex != LatestGestureFingerIndex() || TryDropIntoDrawer()) return;
  // After a drop into the drawer the flag stays set, so the next drop into the scene still brings
  // the role back to the scene's layer.
  if (std::exchange(ifChangeLayer, false)) DrawInScene(*TrsKiru());
  OnDragEndDefault(gesture);
}

// --- Handing over

bool KiruDraggerRole::Touched(const KiruGesture& gesture, Ref<IKiruUnit> item) {
  return item && std::ranges::count(gesture.RaycastRes, item->UnitIndex(), &UnitHit::unit) > 0;
}

Ref<IKiruUnit> KiruDraggerRole::TouchedItem(const KiruGesture& gesture) const {
  const KiruHolderRoleNew& role = RoleHolder();
  // The order of the hits decides, not that of the slots: if the right hand's item was hit before
  // the hat, the item is returned.
  for (const UnitHit& hit : gesture.RaycastRes) {
    for (const auto& item : {role.Headwear, role.LefthandItem, role.RighthandItem}) {
      if (item && item->UnitIndex() == hit.unit) return item;
    }
  }
  return {};
}

void KiruDraggerRole::HandOver(const IKiruUnit& item, const KiruGesture& gesture) {
  tmpDragInd = item.UnitIndex();
  handedFinger_ = gesture.FingerIndex;
  Events().Dispatch<EGameEvent::FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER>({tmpDragInd, handedFinger_});
  // Asked again because the item's dragger may have taken the gesture over during the dispatch. If
  // the gesture is no longer on this body, there is nothing left to forward.
  if (!IsOnBody(gesture)) tmpDragInd = {};
}

bool KiruDraggerRole::ForwardMove(const KiruGesture& gesture) {
  if (!tmpDragInd || gesture.FingerIndex != handedFinger_) return false;
  Events().Dispatch<EGameEvent::FORCE_TO_DRAGGING_TARGET_DRAGGER>(
      {tmpDragInd, gesture.ScreenPos, handedFinger_});
  return true;
}

bool KiruDraggerRole::ForwardEnd(const KiruGesture& gesture) {
  if (!tmpDragInd || gesture.FingerIndex != handedFinger_) return false;
  // The item is cleared while the payload is built, so it gets one end only, and listeners already
  // find the hand-over finished.
  Events().Dispatch<EGameEvent::FORCE_TO_END_DRAG_TARGET_DRAGGER>(
      {std::exchange(tmpDragInd, {}), handedFinger_});
  return true;
}

// --- Into the drawer

bool KiruDraggerRole::TryDropIntoDrawer() {
  const Ref<IRoleDrawer> drawer = OpenDrawer();
  if (!drawer) return false;
  // The role's sort point is what must lie over the drawer, not the finger. No point means that it
  // is outside, and the role is left as it was.
  const auto point = drawer->DrawerPointAt(SceneCam().KiruCam()->WorldToScreen(TrsSortRoot()->Position()));
  if (!point) return false;
  TrsKiru()->SetLocalScale(DefaultScale());
  LeaveScene();
  drawer->AddRoleAtPos(*Outermost(), *point);
  return true;
}

void KiruDraggerRole::BackToRolePanelHandle() {
  LeaveScene();
  // With inertia off, the jump into the drawer does not swing the limbs. The next drag turns it on
  // again.
  RoleBodyOf(*this)->ifOpenInertia = false;
  if (const Ref<IRoleDrawer> drawer = FindRoleDrawer()) {
    drawer->AddRoleAtPosImmediately(*Outermost(), Vec3(0));
  } else {
    KiruRolesManager::Instance().RelesaeRoleToPool(Outermost());
  }
}

void KiruDraggerRole::LeaveScene() {
  // The clip and the scale tween are stopped first, so that neither goes on changing a role that
  // has left the scene.
  dragClip.Stop();
  scaleTweener.Kill();
  DrawOverDrawer(*TrsKiru());
  ifChangeLayer = true;
  AbsKiruScene::RemoveRoleFromScene(*this, CurScene());
  // Leaving counts as being picked up, which straightens the role and makes it laugh.
  RoleBodyOf(*this)->PlayIdleAnim(Armature::kEndless);
}

}  // namespace kiru
