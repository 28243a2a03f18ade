#pragma once

#include "interact/behaviour_kinds.h"
#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {

// A barbell lands with a clank, except in a role's hand.
class KiruPlacerBarbell : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;
  EPlacerType PlacerType() const override { return EPlacerType::Barbell; }

 protected:
  bool PlacerSetUpCheck(const Hits& hits) override;
};

// A glove or a bandage is worn over the hand at its full size, mirrored on the right.
class KiruPlacerBandageGlove : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;
  void LoadPlaceAtRoleHandSpecificPos(bool ifLeft) override;
};

}  // namespace kiru
