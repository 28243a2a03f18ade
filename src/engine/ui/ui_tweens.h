#pragma once

#include "engine/anim/tween.h"

// Tweens of a rectangle's anchored position. As with a node's own tweens, KillTweens(node) ends them.
namespace kiru {

class UiRect;

Tween TweenAnchoredPosition(Ref<UiRect> rect, Vec2 to, float seconds);
Tween TweenAnchoredX(Ref<UiRect> rect, float to, float seconds);
Tween TweenAnchoredY(Ref<UiRect> rect, float to, float seconds);

}  // namespace kiru
