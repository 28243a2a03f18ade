#pragma once

#include "props/sources/drag_inf_units.h"

namespace kiru {

// The ready room's flowers: a drag that starts on one of the area's colliders pulls out a new flower, whose
// unit row is that collider's node name.
class ReadyroomBouquetArea_CB : public DragInfUnits_CB {
 public:
  using DragInfUnits_CB::DragInfUnits_CB;

 protected:
  int HandedOutUnitId(const KiruGesture& gesture) const override;
};

}  // namespace kiru
