#pragma once

#include "interact/behaviour_kinds.h"
#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {

// A fence let go over a stack of fences goes on top of it.
class KiruPlacerFence : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;
  EPlacerType PlacerType() const override { return EPlacerType::HorseFence; }

 protected:
  bool CheckInputCollider(const Hits& hits) override;

 private:
  bool JoinStackAt(const RayHit& hit);
};

}  // namespace kiru
