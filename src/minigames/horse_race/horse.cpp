/*
 * Sorts what the horse's trigger box meets into two signals: the finish line is told by its node's
 * name, an obstacle by its RoadBlock script, and the rest counts as clearances.
 */
#include "minigames/horse_race/horse.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "minigames/horse_race/road_block.h"

namespace kiru {
namespace {

constexpr Vec2 kOnTheRoad{0.3f, 0.76f};
constexpr Vec2 kLifted{0.3f, 3};
constexpr std::string_view kFinishLine = "finishLine";

}  // namespace

void Horse::SetUp() {
  boxCollider = GetNode().Require<BoxCollider>();
  boxCollider->triggerEntered.Add(this, &Horse::OnTriggerEntered);
}

// Moved rather than switched off, so a jumping horse still meets clearances and the finish line.
void Horse::EnableCollider(bool b) { boxCollider->SetOffset(b ? kOnTheRoad : kLifted); }

void Horse::OnTriggerEntered(Ref<Collider> other) {
  if (other->GetNode().Name() == kFinishLine) {
    OnFinish.Raise();
    return;
  }
  const bool isBlock = static_cast<bool>(other->GetNode().Get<RoadBlock>());
  if (!isBlock) {
    if (other == lastClearance_) return;
    lastClearance_ = other;
  }
  OnHit.Raise(isBlock);
}

}  // namespace kiru
