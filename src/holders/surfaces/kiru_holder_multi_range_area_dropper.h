#pragma once

#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

// Shelves: a thing falls to the nearest child of "points", onto the line from its "s" to its "e".
class KiruHolderMultiRangeAreaDropper : public KiruHolderAreaDropper {
 public:
  using KiruHolderAreaDropper::KiruHolderAreaDropper;

 protected:
  void InitNode() override;
  Vec2 GetDropPoint(Vec2 originPos) override;

 private:
  std::vector<Ref<Node>> Ranges;
};

}  // namespace kiru
