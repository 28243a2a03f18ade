/*
 * Turns a prop between its "on" and "off" pictures, and for a drawer cover shows or hides another
 * unit along with it. Taps and the first showing go through SetCurtainState to the virtual
 * ChangeCurtainState, where the cover adds its own step after the curtain's.
 */
#include "unregistered/hotel/hotel_curtain.h"

#include <fmt/format.h>

#include "engine/core/error.h"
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
  // On takes sound 0 and Off sound 1. With a single sound in the row, turning off gives 1 < 1,
  // which is false, and stays silent.
  const int index = target == ECurtainState::On ? kOnSoundIndex : kOffSoundIndex;
  // A direction that the row gives no sound for is silent.
  if (ifInit && index < std::ssize(CustomBehaviourCfg.relatedIntVals)) PlayListedSound(index);
}

void HotelDrawerCover_CB::OnSceneLoadedHandle() {
  // The unit must be found before the base handler below runs: that handler sets Off, which
  // reaches the cover's ChangeCurtainState and hides the unit for the first time.
  for (const Ref<IKiruUnit>& unit : Interact().AllUnits()) {
    if (unit->KiruUnitCfg().id == CustomBehaviourCfg.relatedIntVal) {
      relatedHolder = unit;
      break;
    }
  }
  if (!relatedHolder)
    ReportFailure(KiruUnitCfg().unitName,
                  fmt::format("no unit {} to cover", CustomBehaviourCfg.relatedIntVal));
  HotelCurtain_CB::OnSceneLoadedHandle();
}

void HotelDrawerCover_CB::ChangeCurtainState(ECurtainState target) {
  HotelCurtain_CB::ChangeCurtainState(target);
  // Without a matching unit the failure has been reported, and the cover still turns with nothing
  // behind it.
  if (relatedHolder) relatedHolder->TrsKiru()->SetActive(target == ECurtainState::On);
}

}  // namespace kiru
