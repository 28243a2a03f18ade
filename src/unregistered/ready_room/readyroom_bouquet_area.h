#pragma once

#include "props/sources/drag_inf_units.h"

namespace kiru {

// The ready room's flowers: a drag that starts on one of the area's colliders pulls out a new flower, whose
// unit row is that collider's node name. A collider of another name is a mistake of the content: it is
// reported, and hands out nothing.
class ReadyroomBouquetArea_CB : public DragInfUnits_CB {
 public:
  using DragInfUnits_CB::DragInfUnits_CB;

 protected:
  std::optional<int> HandedOutUnitId(const KiruGesture& gesture) const override;
  void PlayHandOutSound() const override {}
};

}  // namespace kiru
