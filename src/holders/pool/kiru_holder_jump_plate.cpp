/*
 * Holds roles where they stand and sends any other unit on an arc to a random landing spot, after
 * which an event hands it to the pool. Running leaps are kept by unit index, and an entry goes
 * when its leap lands or its unit leaves.
 */
#include "holders/pool/kiru_holder_jump_plate.h"

#include "engine/core/random.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {
constexpr float JUMP_HIGH_OFFSET = 1;
constexpr float JUMP_DURATION = 1;
}  // namespace

void KiruHolderJumpPlate::Init() {
  KiruHolderDecorator::Init();
  min = TrsKiru()->Require("min");
  max = TrsKiru()->Require("max");
}

Ref<Node> KiruHolderJumpPlate::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                 bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (root && !placer.IsRole()) Jump(placer);
  return root;
}

void KiruHolderJumpPlate::Jump(Placer& placer) {
  const Vec3 start = placer.TrsKiru()->Position();
  // The arc runs in the plane of the pool, whatever depth the thing was dropped at.
  const Vec3 landing{Random().Range(min->Position().x, max->Position().x),
                     Random().Range(min->Position().y, max->Position().y), 0};
  // The top is midway across and a fixed rise above the start: from (0, 2) to a landing at (4, 0),
  // it is (2, 3).
  const Vec3 top{(start.x + landing.x) / 2, start.y + JUMP_HIGH_OFFSET, 0};
  const KiruIndex jumper = placer.UnitIndex();

  Tween& jump = JumpDGDict[jumper];
  // A unit has one leap at a time, so an earlier one is stopped before its entry is overwritten.
  jump.Kill();
  jump = TweenPath(placer.TrsKiru(), {top, landing}, JUMP_DURATION).SetEase(Ease::InOutQuad).SetOwner(this);
  jump.OnComplete([this, jumper] {
    JumpDGDict.Remove(jumper);
    Events().Dispatch<QTRGameEvent::PLACE_PLACER_AT_POOL>({HolderBehaviourCfg.relatedIntVal, jumper});
  });
}

void KiruHolderJumpPlate::OnPlacerLeft(KiruIndex placer) {
  // A killed leap must not go on to hand the pool a unit that has been taken away.
  JumpDGDict.ValueOr(placer).Kill();
  JumpDGDict.Remove(placer);
}

void KiruHolderJumpPlate::StateReset() {
  for (const Tween& jump : JumpDGDict.Values()) jump.Complete();
}

}  // namespace kiru
