/*
 * Drops a ball through the hoop and passes it on to whatever holds things on the floor. A
 * successful placement starts a routine that waits a frame, animates the fall to the drop node
 * and, in the fall's callback, gives the unit to the floor's holder and has the scene reordered.
 * Two ground-change events set and clear a flag that blocks placement in between.
 */
#include "holders/courts/kiru_holder_basketball_frame.h"

#include "framework/data/unit_id.h"
#include "interact/behaviour/fall_and_bounce.h"
#include "interact/model/kiru_scene.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {

constexpr UnitId FLOOR_UNIT_ID{14043};

}  // namespace

void KiruHolderBasketballFrame::Init() {
  KiruHolderDecorator::Init();
  drop = TrsKiru()->Require("drop");
}

void KiruHolderBasketballFrame::AddEvent() {
  KiruHolderDecorator::AddEvent();
  Events().AddEventListener<QTRGameEvent::VOLLEYBALL_GROUND_CHANGE_START>(this,
                                                                          [this] { ifChanging = true; });
  Events().AddEventListener<QTRGameEvent::VOLLEYBALL_GROUND_CHANGE_OVER>(this,
                                                                         [this] { ifChanging = false; });
}

std::optional<int> KiruHolderBasketballFrame::CanPlacerPutOnThisHolder(Placer& placer) {
  return ifChanging ? std::nullopt : KiruHolderDecorator::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderBasketballFrame::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                       bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (root) drops_->Start(placer.UnitIndex(), AnimRoutine(placer));
  return root;
}

Routine KiruHolderBasketballFrame::AnimRoutine(Ref<Placer> placer) {
  // The placer can be gone after the wait, so the reference is tested before anything uses it.
  co_await NextFrame{};
  if (!placer) co_return;
  Routine fall =
      FallAndBounceRoutine(placer->TrsKiru(), drop->Position(), [=, this] { HandToFloor(*placer); });
  co_await fall;
}

void KiruHolderBasketballFrame::HandToFloor(Placer& placer) {
  KiruHolderDecorator& floor = FloorHolder();
  // This runs inside the motion that drops_ started for the same unit, so the entry is released
  // before the unit changes holder.
  drops_->Release(placer.UnitIndex());
  // There is no pointer hit behind this placement, hence the empty one; the unit goes to the floor
  // as polygon-area content.
  floor.SetPlacerOnHolder({}, placer, kPolygonArea, true);
  UnitInScene()->ReorderAll(floor);
}

KiruHolderDecorator& KiruHolderBasketballFrame::FloorHolder() {
  // Only a successful search is kept. Otherwise each call searches again and falls back on the
  // holder that the hoop itself is placed on.
  if (!floorHolder) {
    if (const Ref<IKiruUnit> floor = UnitInScene()->FindUnitByCfgId(FLOOR_UNIT_ID))
      floorHolder = floor->GetTargetBehaviourDecorator<KiruHolderDecorator>();
  }
  return floorHolder ? *floorHolder : *GetTargetBehaviourDecorator<Placer>()->PlacerHolder();
}

}  // namespace kiru
