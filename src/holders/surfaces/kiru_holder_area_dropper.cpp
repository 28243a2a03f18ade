/*
 * Lets a unit dropped over the drop area fall to a line, and leaves other drops to the base class.
 * SetPlacerOnHolder takes the unit at once and works out where its root must end; AnimRoutine then
 * plays the fall and calls DropOverHandle. Only one fall is under way at a time: a new drop over
 * the area or a reset finishes it at its target, while a unit that leaves ends it without
 * DropOverHandle.
 */
#include "holders/surfaces/kiru_holder_area_dropper.h"

#include <algorithm>
#include <utility>

#include "holders/unit_motions.h"
#include "interact/behaviour/fall_and_bounce.h"
#include "interact/model/kiru_scene.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/side_by_side.h"

namespace kiru {

void KiruHolderAreaDropper::Init() {
  KiruHolderDecorator::Init();
  InitNode();
}

void KiruHolderAreaDropper::FindDropNodes(const Node& parent) {
  trsMin = parent.Require("min");
  trsMax = parent.Require("max");
  dropAreaCollider = parent.Require<Collider>("droparea");
}

bool KiruHolderAreaDropper::GetHolderFilterCondition(const Placer& placer, const RayHit& hit) const {
  return IsOnDropArea(hit) || KiruHolderDecorator::GetHolderFilterCondition(placer, hit);
}

Ref<Node> KiruHolderAreaDropper::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                   bool ifOrder) {
  if (!IsOnDropArea(hit)) return KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  const Ref<Node> root = UsedHoldRootDict.At(holdTypeId);
  // Settles a unit that is still falling, since falling_ and target_ are about to be overwritten.
  FinishFall();
  placer.TrsKiru()->SetParent(root);
  TakePlacer(placer, holdTypeId);
  falling_ = placer;
  const Vec2 offset = LandingOffset(placer);
  // The offset turns a point on the line into a root position: a line height of 1 and an offset of
  // (0, -2) put the root at height 3.
  target_ = GetDropPoint(placer.TrsKiru()->Position()) - offset;
  // A role that would land on another lands beside it instead, on the line still.
  if (placer.IsRole() && trsMin && trsMax) {
    const LandingLine line = MinMaxLine();
    const auto [lo, hi] = std::minmax(line.start.x, line.end.x);
    const std::vector<float> taken = KiruInteractUtils::XOfOtherRoles(ContainedUnits(), placer.UnitIndex());
    // The search is in root positions, so the line's ends are shifted too: a line from 0 to 10 and
    // an x offset of 1 allow roots from -1 to 9.
    const float x = KiruInteractUtils::FreeSpotBeside(target_.x, taken, lo - offset.x, hi - offset.x);
    if (x != target_.x) target_ = GetDropPoint({x + offset.x, placer.TrsKiru()->Position().y}) - offset;
  }
  DropRoutine = StartRoutine(*this, AnimRoutine());
  return root;
}

LandingLine KiruHolderAreaDropper::MinMaxLine() {
  if (!_minMaxLine) _minMaxLine = LandingLine{trsMin->Position(), trsMax->Position()};
  return *_minMaxLine;
}

Vec2 KiruHolderAreaDropper::GetDropPoint(Vec2 originPos) { return MinMaxLine().PointFor(originPos); }

Vec2 KiruHolderAreaDropper::LandingOffset(const Placer& placer) const {
  return placer.Outermost()->DropNodeOffset();
}

Routine KiruHolderAreaDropper::AnimRoutine() {
  co_await NextFrame{};
  // It is drawn all the way down as it will be when it has landed.
  const Ref<Node> node = falling_->TrsKiru();
  ReorderAsIfAt(*node, target_, [this] { UnitInScene()->ReorderAll(*this); });
  node->SetPosition({Vec2(node->Position()), UnitInScene()->KiruScene()->Position().z});

  Routine fall = FallAndBounceRoutine(node, target_);
  co_await fall;
  // falling_ is emptied before the call, so DropOverHandle runs with no fall recorded.
  DropOverHandle(*std::exchange(falling_, {}));
}

void KiruHolderAreaDropper::FinishFall() {
  const Ref<Placer> placer = falling_;
  if (!placer) return;
  // The routine must stop before the unit is put at its target, or it could go on moving it. The
  // local reference is needed because this also empties falling_.
  StopAnimation();
  placer->TrsKiru()->SetXY(target_);
  DropOverHandle(*placer);
}

void KiruHolderAreaDropper::StateReset() {
  KiruHolderDecorator::StateReset();
  FinishFall();
}

void KiruHolderAreaDropper::StopAnimation() {
  DropRoutine.Stop();
  falling_ = {};
}

void KiruHolderAreaDropper::OnPlacerLeft(KiruIndex placer) {
  if (falling_ && falling_->UnitIndex() == placer) StopAnimation();
}

}  // namespace kiru
