#include "unregistered/cathedral/wedding_case_floor.h"

namespace kiru {

std::optional<int> KiruHolderWeddingCaseFloor::CanPlacerPutOnThisHolder(Placer& placer) {
  if (!ifDoorOpened) return std::nullopt;
  return KiruHolderAreaDropper::CanPlacerPutOnThisHolder(placer);
}

void KiruHolderWeddingCaseFloor::AddEvent() {
  KiruHolderAreaDropper::AddEvent();
  Events().AddEventListener<TLXGameEvent::CATHEDRAL_DOOR_STATE>(
      this, &KiruHolderWeddingCaseFloor::CathedralDoorStateHandle);
}

void KiruHolderWeddingCaseFloor::CathedralDoorStateHandle(bool open) {
  ifDoorOpened = open;
  for (const KiruIndex& held : ContainedUnits().Keys()) {
    Events().Dispatch<EGameEvent::UPDATE_DRAGGER_VALID_STATE>({held, ifDoorOpened});
  }
}

void KiruHolderWeddingCaseFloor::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderAreaDropper::RemovePlacerFromHolderHandle(placer);
  // A role that leaves while the door is shut, sent to the drawer, must not stay unable to move elsewhere.
  if (!ifDoorOpened) Events().Dispatch<EGameEvent::UPDATE_DRAGGER_VALID_STATE>({placer, true});
}

}  // namespace kiru
