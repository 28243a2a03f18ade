#include "shell/hud/kiru_role_item.h"

#include "engine/anim/armature.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_module.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/catchers/kiru_dropper_catcher_base.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/droppers/kiru_dropper_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_camera.h"
#include "roles/body/role_body.h"
#include "roles/holders/kiru_holder_role.h"
#include "roles/kiru_roles_manager.h"
#include "roles/role_drawer.h"

namespace kiru {
namespace {

constexpr Vec3 RoleOffset{0.36f, 120, 0};

}  // namespace

void KiruRoleItem::Init(Ref<Node> view) {
  rtsObj = view->Require<UiRect>();
  trs_roleRoot = view->Require("roleRoot");
  view->Require("Text")->SetActive(false);
}

void KiruRoleItem::LoadData() {
  Role().ReOrder(kBaseOrder, true);
  Node& root = *Role().TrsKiru();
  root.SetParent(trs_roleRoot);
  root.SetLocalEuler({});
  root.SetLocalPosition(RoleOffset);
  DrawOverDrawer(root);
  RoleBodyOf(Role())->ifOpenInertia = false;
}

float KiruRoleItem::WorldX() const { return rtsObj->GetNode().Position().x; }

void KiruRoleItem::Lift(int order) {
  Events().Dispatch<EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE>({Role().UnitIndex(), true});
  RoleBodyOf(Role())->PlayHappyAnim(Armature::kEndless);
  Role().ReOrder(order, true);
}

void KiruRoleItem::Settle() {
  Events().Dispatch<EGameEvent::UPDATE_SPECIFIC_ROLE_INERTIA_STATE>({Role().UnitIndex(), false});
  RoleBody& body = *RoleBodyOf(Role());
  body.PlayIdleAnim(Armature::kEndless);
  body.SetAsIdleState();
  Role().ReOrder(kBaseOrder, true);
}

void KiruRoleItem::DropIntoScene(Vec2 screenPos) {
  JoinScene(CurScene());
  Audio().PlaySound(RoleHolderOf(Role())->KiruRoleCfg.roleEnterAudioId);
  const Vec3 finger = KiruInteractUtils::ScreenPosToScenePos(screenPos);
  Role().TrsKiru()->SetPosition(finger + Vec3(0, SceneCam().MoveOffset(), 0));

  // The role's own dragger ends a drag that it never saw begin.
  KiruDraggerDecorator& dragger = *Role().GetTargetBehaviourDecorator<KiruDraggerDecorator>();
  const Owned<KiruGesture> gesture = Create<KiruGesture>();
  gesture->FirstCollider = dragger.DragCollider();
  gesture->ScreenPos = screenPos;
  Role().SetLatestGestureFingerIndex(gesture->FingerIndex);
  dragger.OnDragEndDefault(*gesture, Vec2(finger));
}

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
}

void KiruRoleItem::Dispose() {
  KiruRolesManager::Instance().RelesaeRoleToPool(RoleInstance);
  rtsObj->GetNode().Destroy();
}

// The role must be out from under the view before that goes.
void KiruRoleItem::JoinScene(AbsKiruScene& scene) {
  AbsKiruScene::AddRoleDataToTargetScene(RoleInstance, scene);
  KiruHolderRoleNew::AddRoleToScene(*RoleHolderOf(Role()), scene);
  DrawInScene(*Role().TrsKiru());
  rtsObj->GetNode().Destroy();
}

}  // namespace kiru
