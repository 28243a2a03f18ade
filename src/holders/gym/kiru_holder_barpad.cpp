/*
 * Orders what lies on a mat from back to front, by height and then by x in the direction that
 * FrontDirection gives.
 */
#include "holders/gym/kiru_holder_barpad.h"

#include <algorithm>
#include <utility>

namespace kiru {

std::vector<Ref<IKiruUnit>> KiruHolderBarpad::GetOrderedPlacers() const {
  std::vector<Ref<IKiruUnit>> units = ContainedUnits().Values();
  std::ranges::stable_sort(units, {}, [this](const Ref<IKiruUnit>& unit) {
    const Vec3 position = unit->TrsSortRoot()->Position();
    // At height 2, x = 1 and x = 3 give (-2, 1) and (-2, 3), so 3 comes last, in front; a
    // direction of -1 reverses them.
    return std::pair{-position.y, position.x * FrontDirection()};
  });
  return units;
}

}  // namespace kiru
