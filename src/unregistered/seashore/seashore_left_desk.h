#pragma once

#include <map>
#include <string>

#include "props/sources/drag_inf_units.h"

namespace kiru {

// A counter of item areas that never run out: a drag that starts on an area carries a new item of that area's
// unit row away. Each area is a collider whose node name is a key of AreaUnitDict; a collider of another name
// is a mistake of the content, reported, and hands out nothing.
class SeashoreLeftDesk_CB : public DragInfUnits_CB {
 public:
  SeashoreLeftDesk_CB(Owned<IKiruUnit> inner, int behaviourId);

 protected:
  std::optional<int> HandedOutUnitId(const KiruGesture& gesture) const override;
  void PlayHandOutSound() const override {}

  std::map<std::string, int, std::less<>> AreaUnitDict;
};

// The food area of the counter on the other side.
class SeashoreRihgtDeskFoodArea_CB final : public SeashoreLeftDesk_CB {
 public:
  SeashoreRihgtDeskFoodArea_CB(Owned<IKiruUnit> inner, int behaviourId);
};

}  // namespace kiru
