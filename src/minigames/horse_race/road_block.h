#pragma once

#include "engine/scene/component.h"

namespace kiru {

// Marks an obstacle's hit area. Whatever else the race horse meets is a clearance passed in the air.
class RoadBlock final : public Component {};

}  // namespace kiru
