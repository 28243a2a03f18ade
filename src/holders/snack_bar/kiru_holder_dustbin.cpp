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
}

void KiruHolderDustbin::AddEvent() {
  KiruHolderDecorator::AddEvent();
  Events().AddEventListener<EGameEvent::START_MOVE_DRAGGER>(this, &KiruHolderDustbin::StartMoveDraggerHandle);
}

std::optional<int> KiruHolderDustbin::CanPlacerPutOnThisHolder(Placer& placer) {
  const bool canRollBack = HasFlag(placer.Outermost()->BehaviourType(), EKiruBehaviourType::Rollback);
  return canRollBack && !RollbackRoutine ? std::optional(kPolygonArea) : std::nullopt;
}

Ref<Node> KiruHolderDustbin::SetPlacerOnHolder(const RayHit&, Placer& placer, int, bool) {
  curPlacer = placer;
  placer.CurHoldedId = kPolygonArea;
  RollbackRoutine = StartRoutine(*this, RemoveUnitRoutine());
  return AreaRoot(kPolygonArea);
}

Routine KiruHolderDustbin::RemoveUnitRoutine() {
  goCover->SetActive(true);
  Audio().PlaySound(kSwallow);
  Events().Dispatch<EGameEvent::STOP_DEFAULT_DRAGGER_SCALE_EFFECT>(curPlacer->UnitIndex());
  moveTweener = TweenPosition(curPlacer->TrsKiru(), trsRecycleRoot->Position(), kFlySeconds);
  scaleTweener = TweenScale(curPlacer->TrsKiru(), TargetScale, TWEEN_SCALE_DURATION).SetEase(Ease::Linear);
  co_await Seconds{TWEEN_SCALE_DURATION};
  co_await NextFrame{};

  const Ref<Placer> swallowed = curPlacer;
  EndSwallowing();
  if (swallowed) Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(swallowed->UnitIndex());
}

void KiruHolderDustbin::StartMoveDraggerHandle(KiruIndex unit) {
  if (!curPlacer || curPlacer->UnitIndex() != unit) return;
  RollbackRoutine.Stop();
  EndSwallowing();
}

void KiruHolderDustbin::EndSwallowing() {
  moveTweener.Kill();
  scaleTweener.Kill();
  goCover->SetActive(false);
  if (curPlacer) curPlacer->CurHoldedId = kNoHoldArea;
  curPlacer = {};
}

void KiruHolderDustbin::ReOrder(int baseOrder, bool ifSaveOrder) {
  int order = baseOrder + 2;
  spImg->SetSortingOrder(order);
  if (spCover) spCover->SetSortingOrder(++order);
  const int last = ReOrderHoldedUnits(order);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, last});
}

void KiruHolderDustbin::Dispose() {
  EndSwallowing();
  KiruHolderDecorator::Dispose();
}

}  // namespace kiru
