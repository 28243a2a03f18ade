/*
 * Turns the pointer events on a drawer slot into either a scroll of the row or the lifting of a
 * role. The start of the drag decides which. A lifted role let go over the drop zone goes back
 * into the row; anywhere else it joins the current scene, and the item disposes of itself.
 * CurHaulOutRole and CurClickRole are shared by all items, so that only one role is lifted at a
 * time, and the shared signals tell the drawer to close or open a gap. Init must run before
 * LoadData, which stands the role under a node that Init finds.
 */
#include "shell/hud/kiru_role_item.h"

#include "engine/anim/armature.h"
#include "engine/core/screen.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_module.h"
#include "framework/data/rows.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/ui/empty_graphic.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/catchers/kiru_dropper_catcher_base.h"
#include "interact/droppers/kiru_dropper_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_camera.h"
#include "roles/body/role_body.h"
#include "roles/draggers/kiru_dragger_role.h"
#include "roles/holders/kiru_holder_role.h"
#include "roles/kiru_roles_manager.h"
#include "roles/role_drawer.h"
#include "shell/hud/ui_kiru_interact.h"

namespace kiru {
namespace {

// Written so that a drag with no sideways movement divides by nothing.
bool IsLift(Vec2 delta) { return delta.y > KiruRoleItem::HAUL_OUT_THRESHOLD * std::abs(delta.x); }

}  // namespace

DKiruRole DKiruRole::FromRow(const kiruRoleItem& row) {
  const Ref<IKiruUnit> role = KiruRolesManager::Instance().GetRolesFromPool(row.id);
  KiruRoleItem::ReorderRole(*role, KiruRoleItem::kBaseOrder);
  return {role, &row};
}

// The row comes from the role's own holder. The order is left as it is, since LoadData sets it
// when the item gets its view.
DKiruRole DKiruRole::FromRole(IKiruUnit& role) { return {role, &RoleHolderOf(role)->KiruRoleCfg}; }

KiruRoleItem::Shared& KiruRoleItem::Statics() { return Global<Shared>(); }

void KiruRoleItem::ReorderRole(IKiruUnit& role, int minOrder) { role.ReOrder(minOrder, true); }

// Both events carry whether the thing may be used, hence the negation: the start of a drag sends
// false and its end sends true.
void KiruRoleItem::AnnounceDrag(bool dragging) {
  Events().Dispatch<EGameEvent::UPDATE_TASK_VALID_STATE>(!dragging);
  Events().Dispatch<EGameEvent::UPDATE_ROLEPANEL_SWITCHBTN_STATE>(!dragging);
}

void KiruRoleItem::Init() {
  rtsObj = Obj->Require<UiRect>();
  eg_trigger = Obj->Require<EmptyGraphic>();
  trs_roleRoot = Obj->Require("roleRoot");
  Obj->Require("Text")->SetActive(false);

  // Zero or empty means not measured yet, so later items skip these three steps.
  Shared& shared = Statics();
  if (shared.HalfScreenPos == Vec2(0)) shared.HalfScreenPos = Screen().Size() / 2.0f;
  // The inverse of the canvas scale: at a scale of 0.01, a world unit is 100 canvas units.
  if (shared.RoleItemScale == 0) shared.RoleItemScale = 1 / Gui().CanvasTransform()->LocalScale().x;
  if (!shared.MainKiruInteractPanel) shared.MainKiruInteractPanel = UIKiruInteract::Find();

  UUIEventMultListener& listener = *UUIEventMultListener::Get(Obj, 1, true);
  // A finger on the item holds the drawer's countdown to shutting itself, and lifting the finger
  // starts the countdown afresh.
  listener.OnDown.Add(this, [] { Statics().CompleteInterruptHandle.Raise(); });
  listener.OnUp.Add(this, [] { Statics().ResetTimerHandle.Raise(); });
  listener.OnBeginDragWithData.Add(this,
                                   [this](Ref<Node>, const PointerEvent& event) { OnBeginDrag(event); });
  listener.OnDragWithData.Add(this, [this](Ref<Node>, const PointerEvent& event) { OnDrag(event); });
  listener.OnDragEndWithData.Add(this, [this](Ref<Node>, const PointerEvent& event) { OnEndDrag(event); });
}

void KiruRoleItem::LoadData() {
  // Without a row the item stays without a role, and Role() must not be called on it.
  if (!RoleData.kiruRoleCfg) return;
  RoleInstance = RoleData.KiruRole;
  // Data from FromRow or FromRole brings its role along. Only a bare row has to ask the pool.
  if (!RoleInstance) RoleInstance = KiruRolesManager::Instance().GetRolesFromPool(RoleData.kiruRoleCfg->id);
  KiruRoleCfg = RoleData.kiruRoleCfg;
  ReorderRole(Role(), kBaseOrder);

  Node& root = *Role().TrsKiru();
  // The parent comes first, because the rotation and the position set below are relative to it.
  root.SetParent(trs_roleRoot);
  DrawOverDrawer(root);
  root.SetLocalEuler({});
  root.SetLocalPosition(RoleOffset);
  RoleBodyOf(Role())->ifOpenInertia = false;
}

float KiruRoleItem::WorldX() const { return rtsObj->GetNode().Position().x; }

// --- Fingers

// A role is never lifted or let go half-way through a slide.
bool KiruRoleItem::IgnoresDrags() const { return MainUI->IfSwitchAnimPlaying(); }

// The first movement decides between lifting and scrolling. With the threshold of 2, a delta of
// (10, 25) lifts, as 25 is more than 20, while (10, 20) scrolls. Straight up, (0, 1) lifts.
void KiruRoleItem::OnBeginDrag(const PointerEvent& event) {
  if (IgnoresDrags()) return;
  // Announced for a drag that scrolls as well; OnEndDrag takes it back for both kinds.
  AnnounceDrag(true);
  Shared& shared = Statics();
  shared.CurClickRole = this;
  // Unlike a drag that scrolls, one that lifts keeps the drawer out of it: the drawer would never hear its
  // end.
  if (shared.CurHaulOutRole || !IsLift(event.delta)) {
    // While another item is lifted, a drag here can still scroll. A second finger on the lifted
    // item itself gets neither a scroll nor another lift.
    if (shared.CurHaulOutRole != this) containedSR->OnPointer(PointerAction::BeginDrag, event);
    return;
  }
  isHaulOut = true;
  shared.CurHaulOutRole = this;
  shared.HaulOutItemHandle.Raise(*this);
  Events().Dispatch<EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE>({Role().UnitIndex(), true});
  RoleBodyOf(Role())->PlayHappyAnim(Armature::kEndless);
  // The signal above has already taken this item out of the row, so the maximum is that of the
  // roles left behind. If it is 1040, this role starts at 1041 and is drawn over them.
  ReorderRole(Role(), MainUI->GetCurRolesMaxOrder() + 1);
}

void KiruRoleItem::OnDrag(const PointerEvent& event) {
  if (IgnoresDrags()) return;
  const Shared& shared = Statics();
  if (shared.CurClickRole == this && !isHaulOut) containedSR->OnPointer(PointerAction::Drag, event);
  // Both are checked, because RoleDrawer::HaulOutRoleImmediately names an item in CurHaulOutRole
  // without setting its isHaulOut.
  if (shared.CurHaulOutRole == this && isHaulOut) {
    rtsObj->GetNode().SetPosition(rts_tmpContent->ScreenToWorld(event.position, *Gui().UICamera()));
  }
}

void KiruRoleItem::OnEndDrag(const PointerEvent& event) {
  // An end that falls within a slide is dropped. For a closing drawer, RoleDrawer::AbandonDrag has
  // by then put the role back.
  if (IgnoresDrags()) return;
  AnnounceDrag(false);
  const Shared& shared = Statics();
  if (shared.CurClickRole == this && !isHaulOut) containedSR->OnPointer(PointerAction::EndDrag, event);
  if (shared.CurHaulOutRole != this) return;

  // Only whether there is a point matters here, not where it is.
  if (MainUI->DrawerPointAt(event.position)) {
    PutBack();
  } else {
    // The shared state is cleared first, since DropIntoScene ends by disposing of this item.
    EndHaulOut();
    DropIntoScene(event.position);
  }
}

// Does nothing for an item that is not lifted, so a second call is harmless.
void KiruRoleItem::PutBack() {
  if (!isHaulOut) return;
  // Raised before EndHaulOut, because the drawer ignores an item that is no longer CurHaulOutRole.
  // The view is still where the finger left it, and the drawer picks the slot from that place.
  Statics().SetBackItemHandle.Raise(*this);
  Events().Dispatch<EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE>({Role().UnitIndex(), false});
  RoleBody& body = *RoleBodyOf(Role());
  body.PlayIdleAnim(Armature::kEndless);
  body.SetAsIdleState();
  ReorderRole(Role(), kBaseOrder);
  EndHaulOut();
}

// The flag and the shared references change together. As long as CurHaulOutRole is set,
// OnBeginDrag lifts no other item.
void KiruRoleItem::EndHaulOut() {
  isHaulOut = false;
  Shared& shared = Statics();
  shared.CurClickRole = nullptr;
  shared.CurHaulOutRole = nullptr;
}

// --- Into a venue

void KiruRoleItem::DropIntoScene(Vec2 screenPos) {
  JoinScene(CurScene());
  Audio().PlaySound(KiruRoleCfg->roleEnterAudioId);
  // Above the finger by as much as the drawer has lifted the venue.
  const Vec3 finger = KiruInteractUtils::ScreenPosToScenePos(screenPos);
  // With the finger at a height of 2 and an offset of 1.5, the role is placed at 3.5.
  Role().TrsKiru()->SetPosition(finger + Vec3(0, SceneCam().MoveOffset(), 0));

  // The role's own dragger ends a drag that it never saw begin.
  if (!roleDragger) roleDragger = Role().GetTargetBehaviourDecorator<KiruDraggerRole>();
  // A gesture made up for this one call. Its finger index is recorded on the role as the latest
  // before the dragger is told that the drag has ended.
  const Owned<KiruGesture> gesture = Create<KiruGesture>();
  gesture->FirstCollider = roleDragger->DragCollider();
  gesture->ScreenPos = screenPos;
  Role().SetLatestGestureFingerIndex(gesture->FingerIndex);
  roleDragger->OnDragEndDefault(*gesture, Vec2(finger));

  // Emptied before Dispose, which would otherwise return to the pool a role that now stands in the
  // venue.
  RoleInstance = nullptr;
  Dispose();
}

// Joins the scene first, then takes up the recorded place, and last is set on the holder or
// catcher that held it. For any other StoreType the container is not used, and the role simply
// stands at its recorded position.
void KiruRoleItem::RestoreInScene(AbsKiruScene& scene, const DSceneRolePos& place) {
  JoinScene(scene);
  Role().TrsKiru()->SetPosition(place.RoleWorldPos);
  const Ref<IKiruUnit> container = scene.FindUnit(place.ContainerIndex);
  if (place.StoreType == ERoleStoreType::Holder) {
    container->GetTargetBehaviourDecorator<KiruHolderDecorator>()->SetPlacerOnHolder(
        {}, *Role().GetTargetBehaviourDecorator<KiruPlacerDecoratorBase>(), place.holdTypeId, true);
  } else if (place.StoreType == ERoleStoreType::DropperCatcher) {
    container->GetTargetBehaviourDecorator<KiruDropperCatcherBehaviourDecoratorBase>()->SetDropperOnCatcher(
        *Role().GetTargetBehaviourDecorator<KiruDropperDecorator>(), true);
  }
  // Again the role stays with the venue, so Dispose must not find it here.
  RoleInstance = nullptr;
  Dispose();
}

// RoleDrawer goes on owning the object after this, until its MakeMissingViews or its own Dispose
// lets it go.
void KiruRoleItem::Dispose() {
  if (RoleInstance) KiruRolesManager::Instance().RelesaeRoleToPool(RoleInstance);
  if (Obj) Obj->Destroy();
  Destroy();
}

// The role must be out from under the view before that goes.
void KiruRoleItem::JoinScene(AbsKiruScene& scene) {
  AbsKiruScene::AddRoleDataToTargetScene(RoleInstance, scene);
  KiruHolderRoleNew::AddRoleToScene(*RoleHolderOf(Role()), scene);
  DrawInScene(*Role().TrsKiru());
  Obj->Destroy();
}

}  // namespace kiru
