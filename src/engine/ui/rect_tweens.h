#pragma once

#include "engine/anim/tween.h"

// Tweens of an anchored position. Like the node's other tweens, they end with KillTweens(node).
namespace kiru {

class UiRect;

Tween TweenAnchoredPosition(Ref<UiRect> rect, Vec2 to, float seconds);
Tween TweenAnchoredX(Ref<UiRect> rect, float to, float seconds);
Tween TweenAnchoredY(Ref<UiRect> rect, float to, float seconds);

}  // namespace kiru
