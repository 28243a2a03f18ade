#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// Stands a thing on its point by the thing's drop point rather than its root, so that all peep out alike.
class KiruHolderBackpack : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;

 protected:
  // The entry's position is ignored.
  void PlaceDefaultContent(Placer& placer, const DefaultContent& content) override {
    SetPlacerOnHolder({}, placer, content.areaId, false);
  }
};

}  // namespace kiru
