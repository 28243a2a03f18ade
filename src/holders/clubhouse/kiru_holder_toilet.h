#pragma once

#include "holders/kiru_holder_normal.h"
#include "interact/behaviour/held_sound.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// A cubicle whose door is "on" (open) or "off" (shut), with the sounds relatedStrVals[0] and [1]. A tap
// always opens the door, but shuts it only while nobody is inside.
class KiruHolderToilet : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  EHolderType HolderType() const override { return EHolderType::Toilet; }

  bool DoorState() const { return doorState.value_or(false); }
  void SetDoorState(bool open);

  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;
  void StateReset() override;

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  void OnClickHandle(KiruGesture& gesture);
  // Shows the look of the state and plays its sound.
  void ChangeDoorState(bool open);

  Ref<Node> on, off;
  Ref<Collider> col_on, col_off;
  std::optional<bool> doorState;
  HeldSound clip;
};

}  // namespace kiru
