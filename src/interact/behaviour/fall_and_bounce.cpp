#include "interact/behaviour/fall_and_bounce.h"

#include "engine/anim/tween.h"
#include "framework/app/game_config.h"

namespace kiru {

Routine FallAndBounceRoutine(Ref<Node> node, Vec2 target, Action onFirstTouch) {
  using namespace GameConfig;
  const Vec2 distance = glm::abs(target - Vec2(node->Position()));
  const float fallSeconds = distance.y / VERTIVAL_DROP_VELOCITY;
  const float bounceSeconds = fallSeconds * VERTIVAL_BOUNCING_RATIO;

  const Tween slide = TweenX(node, target.x, distance.x / HORIZONTAL_MOVE_VELOCITY).SetEase(Ease::Linear);
  Tween vertical = TweenY(node, target.y, fallSeconds).SetEase(Ease::InQuad).OnComplete(onFirstTouch);
  const Finally stop([&] {
    slide.Kill();
    vertical.Kill();
  });
  while (vertical) co_await NextFrame{};

  if (node) vertical = TweenY(node, target.y + distance.y * VERTIVAL_BOUNCING_RATIO, bounceSeconds);
  while (vertical) co_await NextFrame{};

  if (node) vertical = TweenY(node, target.y, bounceSeconds).SetEase(Ease::InQuad);
  while (vertical || slide) co_await NextFrame{};
}

}  // namespace kiru
