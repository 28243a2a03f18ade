/*
 * Each frame polls two seats and turns their occupancy into a looping animation with a creak,
 * while a second behaviour copies the movement of one bone onto its own unit. Both prepare
 * themselves on the first load of their own scene, and their frame handlers do nothing before
 * that. The rider reads the chair's current and resting bone positions directly, so the chair's
 * first load must have recorded the rest position before the sums mean anything.
 */
#include "unregistered/hotel/hotel_rock_chair.h"

#include "engine/core/error.h"
#include "framework/time/frame_hub.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/model/kiru_scene.h"

namespace kiru {
namespace {

constexpr SoundId kCreak{23011};
constexpr std::string_view HD_ANIM_NAME = "hd";
constexpr std::string_view kRidersBone = "role1";

}  // namespace

void HotelRockChair_CB::SetUp() {
  dbAnim = RequireInView<Armature>();
  Role1Bone = dbAnim->FindBone(kRidersBone);
  // Stops the figure on frame 0, so the first scene load measures the bone at rest.
  ChangeChairState(EChairState::Idle);
  KiruCustomDecoratorBase::SetUp();
}

void HotelRockChair_CB::AddEvent() {
  Hub().OnUpdate.Add(this, &HotelRockChair_CB::OnUpdateHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &HotelRockChair_CB::OnSceneLoadedHandle);
}

void HotelRockChair_CB::OnSceneLoadedHandle(int sceneId) {
  ifNotCurSceneShow = !IsInScene(sceneId);
  if (ifNotCurSceneShow) return;
  if (!ifInit) {
    BoneOringinPos = BonePos();
    for (const Ref<IKiruUnit>& unit : UnitInScene()->SceneUnitDict.Values()) {
      const int id = unit->KiruUnitCfg().id;
      if (id == HOTEL_SEAT_A_ID && !holderA)
        holderA = unit->GetTargetBehaviourDecorator<KiruHolderDecorator>();
      if (id == HOTEL_SEAT_B_ID && !holderB)
        holderB = unit->GetTargetBehaviourDecorator<KiruHolderDecorator>();
      if (holderA && holderB) break;
    }
    // A missing seat counts as an empty one.
    if (!holderA || !holderB) ReportFailure(KiruUnitCfg().unitName, "a seat of the rocking chair is missing");
    ifInit = true;
  }
  // Applied directly, because SetChairState ignores an unchanged state. After StateReset has
  // silenced a chair that is still Rocking, this restarts its creak.
  ChangeChairState(chairState);
}

void HotelRockChair_CB::OnUpdateHandle() {
  if (ifNotCurSceneShow || !ifInit) return;
  const auto occupied = [](const Ref<KiruHolderDecorator>& holder) {
    return holder && !holder->ContainedUnits().empty();
  };
  // Goes through SetChairState so that the animation starts only on a change, not again on each
  // frame.
  SetChairState(occupied(holderA) || occupied(holderB) ? EChairState::Rocking : EChairState::Idle);
}

void HotelRockChair_CB::ChangeChairState(EChairState state) {
  chairState = state;
  if (state == EChairState::Rocking) {
    if (!chairClip.IsHeld()) chairClip.Loop(kCreak);
    dbAnim->Play(HD_ANIM_NAME);
  } else if (state == EChairState::Idle) {
    chairClip.Stop();
    dbAnim->GoToAndStop(HD_ANIM_NAME, 0);
  }
}

void HotelRockChair_CB::Dispose() {
  KiruCustomDecoratorBase::Dispose();
  chairClip.Stop();
}

void HotelRockChair_CB::StateReset() {
  KiruCustomDecoratorBase::StateReset();
  chairClip.Stop();
}

void HotelRockChairPosSync_CB::AddEvent() {
  Hub().OnUpdate.Add(this, &HotelRockChairPosSync_CB::OnUpdateHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this,
                                                              &HotelRockChairPosSync_CB::OnSceneLoadedHandle);
}

void HotelRockChairPosSync_CB::OnSceneLoadedHandle(int sceneId) {
  ifNotCurSceneShow = !IsInScene(sceneId);
  // The scene flag follows every load, but the origin is taken once: taking it again in mid-rock
  // would build the current swing into it.
  if (ifNotCurSceneShow || ifIinit) return;
  if (const Ref<IKiruUnit> chair = UnitInScene()->FindUnitByCfgId(HotelRockChair_CB::HOTEL_CHAIR_ID))
    rockChair = chair->GetTargetBehaviourDecorator<HotelRockChair_CB>();
  if (!rockChair) ReportFailure(KiruUnitCfg().unitName, "there is no rocking chair to ride on");
  OriginPos = TrsKiru()->Position();
  ifIinit = true;
}

void HotelRockChairPosSync_CB::OnUpdateHandle() {
  // A venue without the chair leaves its riders standing.
  if (ifNotCurSceneShow || !ifIinit || !rockChair) return;
  // Computed from the fixed origin each time, so no error builds up. With an origin of (3, 1), a
  // bone at rest at (0, 2) and now at (0.5, 1.5), the rider goes to (3.5, 0.5).
  TrsKiru()->SetPosition({OriginPos + rockChair->BonePos() - rockChair->BoneOringinPos, 0});
}

}  // namespace kiru
