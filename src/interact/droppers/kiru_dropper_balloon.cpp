/*
 * Fits the normal dropper to a balloon, taking its node heights and its fullness from the unit's
 * placer. A full balloon is sent to the scene's balloon catcher, and any other uses the
 * nearest-catcher search.
 */
#include "interact/droppers/kiru_dropper_balloon.h"

#include "interact/catchers/kiru_drooper_catcher_balloon.h"
#include "interact/kiru_interact_manager.h"
#include "interact/placers/kiru_placer_balloon.h"

namespace kiru {

const KiruPlacerBalloon& KiruDropperBalloon::Placer() const {
  return *GetTargetBehaviourDecorator<KiruPlacerBalloon>();
}

Vec2 KiruDropperBalloon::RiseOf(const Node& node) const {
  // Height above the root, with no sideways part: a node at y 5 over a root at y 3 gives (0, 2).
  return {0, node.Position().y - TrsKiru()->Position().y};
}

Vec2 KiruDropperBalloon::DropNodeOffset() const { return RiseOf(*Placer().TrsDropRoot()); }

Vec2 KiruDropperBalloon::SortNodeOffset() const { return RiseOf(*Placer().TrsSortRoot()); }

Ref<KiruDropperBalloon::Catcher> KiruDropperBalloon::CanFindAValidDropperCatcher() const {
  // May be empty; the caller then starts no fall.
  if (Placer().IsFull()) return CurScene().BalloonCatcher;
  return KiruDropperNormal::CanFindAValidDropperCatcher();
}

}  // namespace kiru
