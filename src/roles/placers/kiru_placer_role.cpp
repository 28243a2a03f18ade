#include "roles/placers/kiru_placer_role.h"

#include <algorithm>
#include <array>

#include "framework/data/unit_id.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/model/kiru_scene.h"

namespace kiru {
namespace {

constexpr std::string_view ROLE_SIT_NODE_NAME = "sitpoint";

// The unit rows of the holders on which a role stays behind when its venue is left, there to be found again:
// the horses, the beds and loungers, the gym's apparatus, the swimming pool and the winners' podium.
constexpr std::array InvalidUnitIds{UnitId{15089}, UnitId{13082}, UnitId{13083}, UnitId{16097}, UnitId{14095},
                                    UnitId{13084}, UnitId{17080}, UnitId{18099}, UnitId{11055}, UnitId{12079},
                                    UnitId{30038}, UnitId{33007}, UnitId{21074}, UnitId{22076}};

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
