#pragma once

#include "interact/behaviour_kinds.h"
#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {

// Belongs to the ball court's ground whose id is relatedIntVal, and is there only while that one is.
class KiruPlacerGroundDecorate : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;
  EPlacerType PlacerType() const override { return EPlacerType::GroundDeco; }

 protected:
  void AddEvent() override;

 private:
  void SetShown(int ground, bool shown);
};

}  // namespace kiru
