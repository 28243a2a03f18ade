#pragma once

#include <span>

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// Each of three medals has a spot of its own in it.
class KiruHolderMedalFrame : public KiruHolderDecorator {
 public:
  struct MedalSpot {
    int unitId;
    Vec3 position;  // Under the hold area.
  };

  using KiruHolderDecorator::KiruHolderDecorator;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  virtual std::span<const MedalSpot> MedalPos() const;
};

class KiruHolderBandMedal : public KiruHolderMedalFrame {
 public:
  using KiruHolderMedalFrame::KiruHolderMedalFrame;

 protected:
  std::span<const MedalSpot> MedalPos() const override;
};

}  // namespace kiru
