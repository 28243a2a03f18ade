/*
 * Reads the row's entries in order and sets the unit's rotation or scale relative to its parent.
 */
#include "props/looks/init_with_transform_data.h"

#include "framework/util/extensions.h"

namespace kiru {
namespace {

constexpr std::string_view ROTATION_KEY = "r";
constexpr std::string_view SCALE_KEY = "s";

}  // namespace

void InitWithTransformData_CB::TakePose() {
  for (const std::string& entry : CustomBehaviourCfg.relatedStrVals) {
    const std::vector<std::string> parts = Extensions::Split(entry, '|');
    // An entry without exactly one '|' is skipped. "r|0;0;90" gives "r" and "0;0;90", a quarter
    // turn about z.
    if (parts.size() != 2) continue;
    if (parts[0] == ROTATION_KEY) TrsKiru()->SetLocalEuler(Extensions::String2Vec3(parts[1]));
    if (parts[0] == SCALE_KEY) TrsKiru()->SetLocalScale(Extensions::String2Vec3(parts[1]));
  }
}

}  // namespace kiru
