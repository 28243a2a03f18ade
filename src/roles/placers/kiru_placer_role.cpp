#include "roles/placers/kiru_placer_role.h"

#include <algorithm>
#include <array>

#include "holders/kiru_holder_decorator.h"
#include "interact/model/kiru_scene.h"

namespace kiru {
namespace {

constexpr std::string_view ROLE_SIT_NODE_NAME = "sitpoint";

// The unit rows of the holders on which a role stays behind when its venue is left.
constexpr std::array InvalidUnitIds{15089, 13082, 13083, 16097, 14095, 13084, 17080,
                                    18099, 11055, 12079, 30038, 33007, 21074, 22076};

}  // namespace

void KiruPlacerRole::SetUp() {
  KiruPlacerDecoratorBase::SetUp();
  RoleSitNode = TrsKiru()->Require(ROLE_SIT_NODE_NAME);
  RoleSitOffset = RoleSitNode->Position() - TrsKiru()->Position();
}

void KiruPlacerRole::AddEvent() {
  KiruPlacerDecoratorBase::AddEvent();
  Events().AddEventListener<EGameEvent::ON_SCENE_START_TO_HIDE>(this, &KiruPlacerRole::OnSceneHideHandle);
}

void KiruPlacerRole::OnSceneHideHandle(const DKValue<int, int>& change) {
  const Ref<KiruHolderDecorator> holder = PlacerHolder();
  if (!IsInScene(change.key) || !holder || std::ranges::count(InvalidUnitIds, holder->KiruUnitCfg().id) > 0)
    return;
  UnitInScene()->SceneRolePosDict[UnitIndex()] = {.RoleIndex = UnitIndex(),
                                                  .ContainerIndex = holder->UnitIndex(),
                                                  .StoreType = ERoleStoreType::Holder,
                                                  .RoleWorldPos = TrsKiru()->Position(),
                                                  .holdTypeId = CurHoldedId};
  Events().Dispatch<EGameEvent::RETURN_ROLE_BACK_TO_ROLE_PANEL>(UnitIndex());
}

}  // namespace kiru
