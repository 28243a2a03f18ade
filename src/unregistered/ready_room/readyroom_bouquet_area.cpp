/*
 * Reads the id of the flower to hand out from the name of the collider's node.
 */
#include "unregistered/ready_room/readyroom_bouquet_area.h"

#include <charconv>

#include "engine/core/error.h"
#include "engine/physics/collider.h"

namespace kiru {

std::optional<int> ReadyroomBouquetArea_CB::HandedOutUnitId(const KiruGesture& gesture) const {
  const std::string& name = gesture.FirstCollider->GetNode().Name();
  int unitId = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), unitId);
  // The whole name must be a number: "13054" passes, while "13054a", an empty name or a number too
  // large for int fails.
  if (error == std::errc{} && end == name.data() + name.size()) return unitId;
  ReportFailure(KiruUnitCfg().unitName, fmt::format("the collider '{}' names no unit row", name));
  return std::nullopt;
}

}  // namespace kiru
