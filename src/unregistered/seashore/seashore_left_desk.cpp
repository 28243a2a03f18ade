/*
 * Maps the name of the touched area to the unit id to hand out; the second class differs only in
 * its table.
 */
#include "unregistered/seashore/seashore_left_desk.h"

#include "engine/core/error.h"
#include "engine/physics/collider.h"

namespace kiru {

SeashoreLeftDesk_CB::SeashoreLeftDesk_CB(Owned<IKiruUnit> inner, int behaviourId)
    : DragInfUnits_CB(std::move(inner), behaviourId),
      AreaUnitDict{{"1", 16011}, {"2", 16009}, {"3", 16010}} {}

SeashoreRihgtDeskFoodArea_CB::SeashoreRihgtDeskFoodArea_CB(Owned<IKiruUnit> inner, int behaviourId)
    : SeashoreLeftDesk_CB(std::move(inner), behaviourId) {
  // Replaces the whole table that the base constructor filled: area "1" now gives 16028 instead of
  // 16011.
  AreaUnitDict = {{"1", 16028}, {"2", 16030}, {"3", 16029}};
}

std::optional<int> SeashoreLeftDesk_CB::HandedOutUnitId(const KiruGesture& gesture) const {
  // The gesture must have a first collider, as its node's name is the key.
  const std::string& area = gesture.FirstCollider->GetNode().Name();
  if (const auto unitId = AreaUnitDict.find(area); unitId != AreaUnitDict.end()) return unitId->second;
  ReportFailure(KiruUnitCfg().unitName, fmt::format("the area '{}' hands out nothing", area));
  return std::nullopt;
}

}  // namespace kiru
