/*
 * Runs the bin as a small state machine. A drop records the unit and marks it thrown in; a routine
 * that looks once a frame then shows the cover, flies and shrinks the unit, and after the
 * shrinking asks by event for its rollback. Success, a unit picked up again, a unit lost on the
 * way and disposal of the bin all go through EndSwallowing, which makes the bin free again.
 */
#include "holders/snack_bar/kiru_holder_dustbin.h"

#include "framework/audio/audio_module.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {
constexpr Vec3 TargetScale{0, 0, 0};
constexpr float TWEEN_SCALE_DURATION = 0.8f;
constexpr float kFlySeconds = 0.4f;
constexpr SoundId kSwallow{11016};
}  // namespace

void KiruHolderDustbin::Init() {
  KiruHolderDecorator::Init();
  spImg = TrsKiru()->Require<SpriteRenderer>("img");
  goCover = TrsKiru()->Require("cover");
  spCover = goCover->Get<SpriteRenderer>();
  trsRecycleRoot = TrsKiru()->Require("recyleroot");
  RollbackRoutine = StartRoutine(*this, RemoveUnitRoutine());
}

void KiruHolderDustbin::AddEvent() {
  KiruHolderDecorator::AddEvent();
  Events().AddEventListener<EGameEvent::START_MOVE_DRAGGER>(this, &KiruHolderDustbin::StartMoveDraggerHandle);
}

std::optional<int> KiruHolderDustbin::CanPlacerPutOnThisHolder(Placer& placer) {
  const bool canRollBack = HasFlag(placer.Outermost()->BehaviourType(), EKiruBehaviourType::Rollback);
  return canRollBack && process == kFree ? std::optional(kPolygonArea) : std::nullopt;
}

Ref<Node> KiruHolderDustbin::SetPlacerOnHolder(const RayHit&, Placer& placer, int, bool) {
  curPlacer = placer;
  process = kThrownIn;
  placer.CurHoldedId = kPolygonArea;
  return AreaRoot(kPolygonArea);
}

Routine KiruHolderDustbin::RemoveUnitRoutine() {
  for (;;) {
    if (process != kFree && !curPlacer) {
      EndSwallowing();  // The unit was disposed on its way in.
    } else if (process == kThrownIn) {
      goCover->SetActive(true);
      Audio().PlaySound(kSwallow);
      Events().Dispatch<EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT>(curPlacer->UnitIndex());
      moveTweener.Kill();
      moveTweener = TweenPosition(curPlacer->TrsKiru(), trsRecycleRoot->Position(), kFlySeconds);
      scaleTweener.Kill();
      scaleTweener = TweenScale(curPlacer->TrsKiru(), TargetScale, TWEEN_SCALE_DURATION)
                         .SetEase(Ease::Linear)
                         .SetOwner(this);
      // The shrinking takes 0.8 seconds and the flight 0.4, so the longer tween decides when the
      // swallowing is over. The callback only sets the state; the routine does the rest on its
      // next pass.
      scaleTweener.OnComplete([this] { process = kSwallowed; });
      process = kSwallowing;
    } else if (process == kSwallowed) {
      // The index is read first because EndSwallowing empties curPlacer. The bin is already free
      // when the rollback event goes out.
      const KiruIndex swallowed = curPlacer->UnitIndex();
      EndSwallowing();
      Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(swallowed);
    }
    co_await NextFrame{};
  }
}

void KiruHolderDustbin::StartMoveDraggerHandle(KiruIndex unit) {
  if (curPlacer && curPlacer->UnitIndex() == unit) EndSwallowing();
}

void KiruHolderDustbin::EndSwallowing() {
  moveTweener.Kill();
  scaleTweener.Kill();
  goCover->SetActive(false);
  if (curPlacer) curPlacer->CurHoldedId = kNoHoldArea;
  curPlacer = {};
  process = kFree;
}

void KiruHolderDustbin::ReOrder(int baseOrder, bool ifSaveOrder) {
  // With a baseOrder of 10 the image gets 12 and the cover 13, and the held units are ordered from
  // 13. The saved range begins at 11.
  int order = baseOrder + 2;
  spImg->SetSortingOrder(order);
  if (spCover) spCover->SetSortingOrder(++order);
  const int last = ReOrderHoldedUnits(order);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, last});
}

void KiruHolderDustbin::Dispose() {
  RollbackRoutine.Stop();
  // Kills the tweens, whose callback writes to this object, before the base class is disposed of.
  EndSwallowing();
  KiruHolderDecorator::Dispose();
}

}  // namespace kiru
