#pragma once

#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {

// A medal that is let go over both the medal frame and the podium goes to the frame, whichever is in front.
class KiruPlacerMedal : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;

 protected:
  bool CheckInputCollider(const Hits& hits) override;
};

}  // namespace kiru
