#include "unregistered/ready_room/readyroom_bouquet_area.h"

#include <charconv>

#include "engine/physics/collider.h"

namespace kiru {

int ReadyroomBouquetArea_CB::HandedOutUnitId(const KiruGesture& gesture) const {
  const std::string& name = gesture.FirstCollider->GetNode().Name();
  int unitId = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), unitId);
  if (error != std::errc{} || end != name.data() + name.size())
    Fail("a collider of {} is named {}, which is no unit row", KiruUnitCfg().unitName, name);
  return unitId;
}

}  // namespace kiru
