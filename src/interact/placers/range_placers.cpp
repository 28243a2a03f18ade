/*
 * Looks up the child nodes that the arrow and the dart work with once their base has been set up,
 * and reads the dart's resting angles from its row.
 */
#include "interact/placers/range_placers.h"

#include "framework/util/extensions.h"

namespace kiru {
namespace {
constexpr std::string_view INSERT_POINT_NAME = "insertpoint";
}  // namespace

void KiruPlacerArrow::SetUp() {
  KiruPlacerRoleRelated::SetUp();
  target = TrsKiru()->Require("target");
  ontarget = TrsKiru()->Require("ontarget");
  SetIfOnTarget(false);
}

void KiruPlacerArrow::SetIfOnTarget(bool onTarget) {
  ontarget->SetActive(onTarget);
  target->SetActive(!onTarget);
}

void KiruPlacerDart::SetUp() {
  KiruPlacerRoleRelated::SetUp();
  insertPoint = TrsKiru()->Require(INSERT_POINT_NAME);
  // Taken once in world space, so a later turn of the dart does not change it.
  InsertPointOffset = insertPoint->Position() - TrsKiru()->Position();
  const std::string& angles = PlacerBehaviourCfg.relatedStrVal;
  if (!angles.empty()) InsertRotation = Extensions::String2Vec3(angles);
}

}  // namespace kiru
