#pragma once

#include "holders/kiru_holder_normal.h"
#include "interact/behaviour_kinds.h"

namespace kiru {

// A dart board. It takes a dart only if the tip would land on the board.
class KiruHolderDart : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  EHolderType HolderType() const override { return EHolderType::NormalDart; }

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  std::optional<int> PlaceTypeCheck(Placer& placer) override;
};

}  // namespace kiru
