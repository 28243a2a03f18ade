#pragma once

#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

// The floor of the wedding case in the hidden room. It takes things only while the locked door is open, and
// what it holds cannot be picked up while the door is shut.
class KiruHolderWeddingCaseFloor : public KiruHolderAreaDropper {
 public:
  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;

 protected:
  void AddEvent() override;
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;

 private:
  void CathedralDoorStateHandle(bool open);

  bool ifDoorOpened = false;
};

}  // namespace kiru
