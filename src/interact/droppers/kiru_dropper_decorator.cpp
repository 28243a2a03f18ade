/*
 * Runs a unit's fall from a failed placing to its rest on a catcher. The bus event starts a search
 * for the nearest usable catcher, the landing point is worked out and kept in landing_, and a
 * routine attaches the unit and animates it. A pick-up stops the routine and detaches the unit,
 * while FinishFall jumps to the end. catcher_ is what the unit rides on and fallTarget_ is where
 * the current fall goes; the two can differ during the fall's first frame.
 */
#include "interact/droppers/kiru_dropper_decorator.h"

#include <limits>

#include "interact/behaviour/fall_and_bounce.h"
#include "interact/catchers/kiru_dropper_catcher_base.h"
#include "interact/kiru_interact_manager.h"
#include "interact/kiru_interact_utils.h"
#include "interact/side_by_side.h"

namespace kiru {

KiruDropperDecorator::KiruDropperDecorator(Owned<IKiruUnit> inner, int behaviourId)
    : KiruBehaviourDecoratorBase(std::move(inner), behaviourId),
      DropperBehaviourCfg(RequireRow(Tables().p_kiruDropperBehaviour, behaviourId)) {}

void KiruDropperDecorator::AddEvent() {
  using enum EGameEvent;
  ListenForOwnUnit<UNIT_PLACE_INVALID_TRY_TO_DROP>(&KiruDropperDecorator::UnitPlaceFailedTryToDropHandle);
  ListenForOwnUnit<START_MOVE_DRAGGER>(&KiruDropperDecorator::StopAimHandle);
  ListenForOwnUnit<REMOVE_DROPER_CATCHER_DATA>(&KiruDropperDecorator::RemoveDropperDataHandle);
}

float KiruDropperDecorator::DropperOrderCondition() const {
  // The sort node is still high up during a fall, so its final height is computed: landing at y 2
  // with an offset of 1 sorts as 3, wherever the unit is now.
  return IsFalling() ? landing_.y + SortNodeOffset().y : TrsSortRoot()->Position().y;
}

bool KiruDropperDecorator::IsStoredInSceneUnits() const {
  return !catcher_ && KiruBehaviourDecoratorBase::IsStoredInSceneUnits();
}

void KiruDropperDecorator::Dispose() {
  // Leaves the catcher's list before the base disposes the unit, so that the list keeps no entry
  // for it.
  if (catcher_) catcher_->ContainedUnits().Remove(UnitIndex());
  KiruBehaviourDecoratorBase::Dispose();
}

void KiruDropperDecorator::UnitPlaceFailedTryToDropHandle() {
  if (const Ref<Catcher> catcher = CanFindAValidDropperCatcher()) DropToTheDropperCatcher(*catcher);
}

Ref<KiruDropperDecorator::Catcher> KiruDropperDecorator::CanFindAValidDropperCatcher() const {
  const Vec2 position = TrsKiru()->Position();
  Ref<Catcher> nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const auto& [index, catcher] : CurScene().SceneDropperCatcher) {
    // A unit cannot land on itself, or on something that it carries.
    if (!catcher->CanBeSearched() || catcher->Surface().IsUnder(*TrsKiru())) continue;
    const float distance = Distance(catcher->GetTheLatestPointByDropper(position), position);
    // Starting from infinity, the first candidate is taken whatever its distance. On a tie the
    // earlier one stays.
    if (distance < nearestDistance) {
      nearest = catcher;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void KiruDropperDecorator::DropToTheDropperCatcher(Catcher& catcher) {
  const Vec2 from = TrsKiru()->Position();
  Vec2 landing = catcher.GetTheLatestPointByDropper(from);
  // A role that would land on another moves along the surface, to the nearest free place beside it.
  if (IsRole()) {
    const Rect surface = catcher.DropperHolderArea()->WorldBounds();
    const std::vector<float> taken =
        KiruInteractUtils::XOfOtherRoles(catcher.ContainedUnits(), UnitIndex(), /*ofDropNode=*/true);
    const float x = KiruInteractUtils::FreeSpotBeside(landing.x, taken, surface.min.x, surface.max.x);
    // The surface is asked again because its height may differ at the new x.
    if (x != landing.x) landing = catcher.GetTheLatestPointByDropper({x, from.y});
  }
  // The catcher's point is for the drop node, but the root is what moves. With a point of (4, 1)
  // and an offset of (0, -0.5), the root lands at (4, 1.5).
  landing_ = landing - DropNodeOffset();
  // Ends an earlier fall before a new one starts, since both would move the same node and share
  // fall_.
  StopAnimation();
  fallTarget_ = catcher;
  DropRoutine = StartRoutine(*this, AnimRoutine(catcher));
}

void KiruDropperDecorator::FinishFall() {
  if (!IsFalling()) return;
  StopAnimation();
  // The routine attaches the unit only after its first wait, so a fall cut short before that has
  // to attach it here.
  if (fallTarget_) fallTarget_->SetDropperOnCatcher(*this, false);
  TrsKiru()->SetXY(landing_);
}

void KiruDropperDecorator::StopAnimation() {
  DropRoutine.Stop();
  fall_.KillTweens();
}

Routine KiruDropperDecorator::AnimRoutine(Ref<Catcher> catcher) {
  fall_.routineProcess = 0;
  co_await NextFrame{};
  // Checked after the wait, as the catcher may have gone in the meantime.
  if (!catcher) co_return;
  AbsKiruScene& scene = *catcher->UnitInScene();
  catcher->SetDropperOnCatcher(*this, false);
  scene.ReorderAll(*catcher);
  TrsKiru()->SetPosition({Vec2(TrsKiru()->Position()), scene.KiruScene()->Position().z});

  Routine fall = FallAndBounceRoutine(
      TrsKiru(), landing_, [this] { OnFirstDropHandle(); }, &fall_);
  co_await fall;
  if (catcher && fall_.routineProcess == 7) OnDropOverHandle(*catcher);
  fall_.routineProcess = 0;
}

void KiruDropperDecorator::OnFirstDropHandle() {
  if (catcher_) Events().Dispatch<EGameEvent::DROPPER_FIRST_DROP>({UnitIndex(), catcher_->UnitIndex()});
}

void KiruDropperDecorator::StopAimHandle() {
  StopAnimation();
  if (!catcher_) return;
  // Sent while catcher_ is still set, because the message names the catcher that is being left.
  Events().Dispatch<EGameEvent::MOVE_DROPPER_FROM_DROPPERCATCHER>({UnitIndex(), catcher_->UnitIndex()});
  catcher_ = {};
  TrsKiru()->SetParent(CurScene().KiruScene());
}

void KiruDropperDecorator::RemoveDropperDataHandle() {
  if (catcher_) catcher_->RemoveDropperFromCatcher(*this);
}

}  // namespace kiru
