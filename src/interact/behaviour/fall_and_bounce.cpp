/*
 * Moves a node with a linear slide in x beside an eased drop in y, followed by two more tweens in
 * y for the bounce. The completions of the vertical tweens advance routineProcess, which the
 * routine polls once a frame. The progress is the caller's, or one that lives in the routine.
 */
#include "interact/behaviour/fall_and_bounce.h"

#include "framework/app/game_config.h"

namespace kiru {

void FallProgress::KillTweens() {
  for (const Tween& tween : AnimTweeners) tween.Kill();
  AnimTweeners.clear();
}

Routine FallAndBounceRoutine(Ref<Node> node, Vec2 target, Action onFirstTouch, FallProgress* progress) {
  using namespace GameConfig;
  FallProgress own;
  FallProgress& fall = progress ? *progress : own;
  // Declared after `own`, so it is destroyed first and the tweens end while the progress that they
  // refer to still exists.
  const Finally stop([&fall] { fall.KillTweens(); });
  // A tween has ended by the time its completion runs, and leaves the list then.
  const auto leaves = [&fall](int nextStep) {
    return [&fall, nextStep] {
      std::erase_if(fall.AnimTweeners, [](const Tween& tween) { return !tween; });
      if (nextStep > 0) fall.routineProcess = nextStep;
    };
  };

  const Vec2 distance = glm::abs(target - Vec2(node->Position()));
  // Distances are absolute, so the times are positive in either direction. Were the ratio 0.2, a
  // drop of 5 in 1 second would bounce up 1 in 0.2 seconds, and take as long to come down.
  const float fallSeconds = distance.y / VERTIVAL_DROP_VELOCITY;
  const float bounceSeconds = fallSeconds * VERTIVAL_BOUNCING_RATIO;

  // Progress from the caller may still hold tweens of an earlier fall, which would pull against
  // the new ones.
  fall.KillTweens();
  // The slide can end at any step, so its 0 leaves the step alone.
  fall.AnimTweeners.push_back(TweenX(node, target.x, distance.x / HORIZONTAL_MOVE_VELOCITY)
                                  .SetEase(Ease::Linear)
                                  .OnComplete(leaves(0)));
  fall.AnimTweeners.push_back(TweenY(node, target.y, fallSeconds)
                                  .SetEase(Ease::InQuad)
                                  .OnComplete([landed = leaves(2), onFirstTouch] {
                                    landed();
                                    // Last, since it may stop the fall.
                                    if (onFirstTouch) onFirstTouch();
                                  }));
  fall.routineProcess = 1;
  // A tween whose node is gone ends without its completion, and the fall with it.
  while (fall.routineProcess == 1 && node) co_await NextFrame{};
  if (!node) co_return;

  fall.routineProcess = 3;
  fall.AnimTweeners.push_back(
      TweenY(node, target.y + distance.y * VERTIVAL_BOUNCING_RATIO, bounceSeconds).OnComplete(leaves(4)));
  while (fall.routineProcess == 3 && node) co_await NextFrame{};
  if (!node) co_return;

  fall.routineProcess = 5;
  fall.AnimTweeners.push_back(
      TweenY(node, target.y, bounceSeconds).SetEase(Ease::InQuad).OnComplete(leaves(6)));
  while (!fall.AnimTweeners.empty() && node) co_await NextFrame{};
  if (node) fall.routineProcess = 7;
}

}  // namespace kiru
