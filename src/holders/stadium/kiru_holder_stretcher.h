#pragma once

#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

class RoleBody;

// One role lies on it, asleep. Unlike other furniture it can be picked up, patient and all.
class KiruHolderStretcher : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  // Answers as the normal holder that it is built on.
  EHolderType HolderType() const override { return EHolderType::Normal; }

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return true; }
  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;

 private:
  Ref<RoleBody> body;
};

}  // namespace kiru
