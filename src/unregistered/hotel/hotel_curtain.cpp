#include "unregistered/hotel/hotel_curtain.h"

#include <algorithm>

#include "interact/kiru_interact_manager.h"

namespace kiru {
namespace {

constexpr int kOnSoundIndex = 0;
constexpr int kOffSoundIndex = 1;

}  // namespace

void HotelCurtain_CB::SetUp() {
  goOn = TrsKiru()->Require("on");
  goOff = TrsKiru()->Require("off");
  KiruCustomDecoratorBase::SetUp();
}

void HotelCurtain_CB::AddEvent() {
  ListenForTaps(&HotelCurtain_CB::OnClickCurtainHandle);
  ListenForFirstShowing(&HotelCurtain_CB::OnSceneLoadedHandle);
}

void HotelCurtain_CB::OnSceneLoadedHandle() {
  SetCurtainState(ECurtainState::Off);
  ifInit = true;
}

void HotelCurtain_CB::OnClickCurtainHandle() {
  SetCurtainState(curtainState == ECurtainState::Off ? ECurtainState::On : ECurtainState::Off);
}

void HotelCurtain_CB::ChangeCurtainState(ECurtainState target) {
  curtainState = target;
  goOff->SetActive(target == ECurtainState::Off);
  goOn->SetActive(target == ECurtainState::On);
  if (!ifInit) return;
  const std::vector<int>& sounds = CustomBehaviourCfg.relatedIntVals;
  const int index = target == ECurtainState::On ? kOnSoundIndex : kOffSoundIndex;
  // A row with one sound plays it both ways.
  if (!sounds.empty()) PlayListedSound(std::min(index, static_cast<int>(sounds.size()) - 1));
}

void HotelDrawerCover_CB::OnSceneLoadedHandle() {
  for (const Ref<IKiruUnit>& unit : Interact().AllUnits()) {
    if (unit->KiruUnitCfg().id == CustomBehaviourCfg.relatedIntVal) {
      relatedHolder = unit;
      break;
    }
  }
  HotelCurtain_CB::OnSceneLoadedHandle();
}

void HotelDrawerCover_CB::ChangeCurtainState(ECurtainState target) {
  HotelCurtain_CB::ChangeCurtainState(target);
  // A cover whose row names no unit covers nothing.
  if (relatedHolder) relatedHolder->TrsKiru()->SetActive(target == ECurtainState::On);
}

}  // namespace kiru
