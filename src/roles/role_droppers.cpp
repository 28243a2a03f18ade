#include "roles/role_droppers.h"

#include "interact/catchers/kiru_dropper_catcher_base.h"
#include "interact/model/kiru_scene.h"

namespace kiru {

void KiruDropperRole::AddEvent() {
  KiruDropperDecorator::AddEvent();
  Events().AddEventListener<EGameEvent::ON_SCENE_START_TO_HIDE>(this, &KiruDropperRole::OnSceneHideHandle);
}

void KiruDropperRole::OnSceneHideHandle(const DKValue<int, int>& change) {
  if (!IsInScene(change.key)) return;
  // A role let go just before, by the finger or by the venue, would otherwise be found in mid-air on the
  // way back, or not be found at all.
  FinishFall();
  if (!DropperCatcher()) return;
  UnitInScene()->SceneRolePosDict[UnitIndex()] = {.RoleIndex = UnitIndex(),
                                                  .ContainerIndex = DropperCatcher()->UnitIndex(),
                                                  .StoreType = ERoleStoreType::DropperCatcher,
                                                  .RoleWorldPos = TrsKiru()->Position()};
  Events().Dispatch<EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL>(UnitIndex());
}

}  // namespace kiru
