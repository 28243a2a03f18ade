#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/query.h"
#include "framework/events/kiru_index.h"

namespace kiru {

// A collider under a finger, and whose it is.
struct UnitHit {
  KiruIndex unit;
  RayHit hit;
};
using UnitHits = std::vector<UnitHit>;

// What one finger is doing. The record is reused for every touch of that finger, and every listener gets the
// same one: a dragger takes a drag over by changing it.
class KiruGesture : public Object {
 public:
  // The unit in front among those that could be selected; none when the touch found nothing.
  KiruIndex FirstUnit() const { return RaycastRes.empty() ? KiruIndex{} : RaycastRes.front().unit; }
  Owned<KiruGesture> Clone() const;

  // What the touch began on, front first. Emptied after a click.
  UnitHits RaycastRes;
  // Pixels from the bottom left. At a touch start, and only then, it is lowered by the drawer's shift.
  Vec2 ScreenPos{0};
  Ref<Collider> FirstCollider;
  Ref<Collider> FirstSelectedCollider;
  KiruIndex DraggerColliderInd;
  int FingerIndex = 0;
};

}  // namespace kiru
