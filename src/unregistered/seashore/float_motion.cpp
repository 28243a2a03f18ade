/*
 * Builds an endless tween through three local positions, resting between passes only when asked
 * to.
 */
#include "unregistered/seashore/float_motion.h"

#include "engine/scene/node.h"

namespace kiru {

Tween FloatMotion::Start(Ref<Node> node, Vec3 from, float pause, float delay) {
  const std::vector<Vec3> path{from + Vec3(0, kRise, 0), from + Vec3(0, kSettle, 0), from};
  Tween pass = TweenLocalPath(node, path, ANIM_DURATION, {.type = PathType::Linear}).SetEase(Ease::Linear);
  if (pause <= 0) return pass.SetLoops(Tween::kForever).SetDelay(delay);
  // The rest must repeat too, so pass and interval are looped as one sequence.
  Sequence loop = TweenSequence(node);
  loop.Append(pass).AppendInterval(pause).SetLoops(Tween::kForever);
  loop.SetDelay(delay);
  return loop;
}

}  // namespace kiru
