/*
 * Spawns a ball on each tap, hands it to the floor at its landing point, then plays the flight
 * from the outlet to that point. Flights are kept in BallDict by unit index until they end. A drag
 * cuts the flight of the dragged ball, while StateReset and Dispose bring the balls still in the
 * air to their landing points.
 */
#include "props/sources/baseball_shooter.h"

#include "engine/core/random.h"
#include "holders/kiru_holder_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/model/kiru_scene.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {

constexpr float MOVE_DURATION = 1.5f;
constexpr float MoveOffsetX = -3;
constexpr float MoveOffsetY = -2;
constexpr Vec2 OffsetRange{0.9f, 1.1f};

// Each call draws its own factor, so the two axes vary apart: -3 gives a value between -2.7 and
// -3.3, and -2 one between -1.8 and -2.2.
float Scattered(float offset) { return offset * Random().Range(OffsetRange.x, OffsetRange.y); }

}  // namespace

void BaseballShooter_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  output = TrsKiru()->Require("output");
}

void BaseballShooter_CB::AddEvent() {
  ListenForTaps(&BaseballShooter_CB::Shoot);
  ListenForEveryShowing(&BaseballShooter_CB::FindFloor);
  Events().AddEventListener<EGameEvent::START_MOVE_DRAGGER>(this, &BaseballShooter_CB::CatchInFlight);
}

void BaseballShooter_CB::FindFloor() {
  // The search is repeated at each showing until the floor is found, and then the result is kept.
  // Until that happens Shoot does nothing.
  if (floorHolder) return;
  const Ref<IKiruUnit> floor = UnitInScene()->FindUnitByCfgId(CustomBehaviourCfg.relatedIntVal);
  if (floor) floorHolder = floor->GetTargetBehaviourDecorator<KiruHolderDecorator>();
}

void BaseballShooter_CB::Shoot() {
  if (!floorHolder) return;
  const Ref<IKiruUnit> ball = UnitInScene()->SpawnUnit(BASEBALL_UNIT_ID);
  const Ref<KiruPlacerDecoratorBase> placer = ball->GetTargetBehaviourDecorator<KiruPlacerDecoratorBase>();
  if (!placer) {
    // A ball that no floor can take would hang where it was made.
    Interact().DiposeUnit(*ball);
    Fail("the ball of {} has no placer", KiruUnitCfg().unitName);
  }
  ball->ReOrder(RenderOrder().OrderMin - 1, true);

  const Vec3 outlet = output->Position();
  const Vec3 landing = outlet + Vec3{Scattered(MoveOffsetX), Scattered(MoveOffsetY), 0};
  // The floor takes the ball, and orders it, where it is going to lie.
  ball->TrsKiru()->SetPosition(landing);
  floorHolder->SetPlacerOnHolder({}, *placer, kPolygonArea, true);
  UnitInScene()->ReorderAll(floorHolder->UnitIndex());
  Fly(*ball, outlet, landing);
}

void BaseballShooter_CB::Fly(IKiruUnit& ball, Vec3 from, Vec3 to) {
  const Ref<Node> node = ball.TrsKiru();
  // The ball goes back to the outlet only after the floor has taken it, so the floor has dealt
  // with the landing point and not with a place in the air.
  node->SetPosition(from);
  BallDict[ball.UnitIndex()] = TweenSequence(node)
                                   .Insert(0, TweenX(node, to.x, MOVE_DURATION).SetEase(Ease::OutQuad))
                                   .Insert(0, TweenY(node, to.y, MOVE_DURATION).SetEase(Ease::OutBounce))
                                   .SetOwner(this)
                                   .OnComplete([this, index = ball.UnitIndex()] { BallDict.Remove(index); });
}

void BaseballShooter_CB::CatchInFlight(KiruIndex unit) {
  // Kill and not Complete, which would throw the ball to its landing point while the finger holds
  // it. The event also comes for units that are not in flight, for which ValueOr gives a default
  // tween.
  BallDict.ValueOr(unit).Kill();
  BallDict.Remove(unit);
}

void BaseballShooter_CB::LandAll() {
  for (const Tween& flight : BallDict.Values()) flight.Complete();
  BallDict.Clear();
}

void BaseballShooter_CB::StateReset() {
  KiruCustomDecoratorBase::StateReset();
  LandAll();
}

void BaseballShooter_CB::Dispose() {
  LandAll();
  KiruCustomDecoratorBase::Dispose();
}

}  // namespace kiru
