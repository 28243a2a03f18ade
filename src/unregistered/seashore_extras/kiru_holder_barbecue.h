#pragma once

#include "holders/kiru_holder_normal.h"
#include "interact/behaviour/held_sound.h"

namespace kiru {

// A grill. Whatever is put on it steams and is grilled, and it sizzles for as long as anything lies on it.
class KiruHolderBarbecue final : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  // Silences it, even with food on it: the next piece put on starts it again.
  void StateReset() override;
  void Dispose() override;

  bool IsSizzling() const { return foodClip.IsHeld(); }

 protected:
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;

 private:
  HeldSound foodClip;
};

}  // namespace kiru
