/*
 * Animates anchored positions through the rectangle's own getters and setters, with its node as
 * the tweens' owner.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace kiru {

Tween TweenAnchoredPosition(Ref<UiRect> rect, Vec2 to, float seconds) {
  return TweenProperty(
      rect->GetNode(), to, seconds, [rect] { return rect->AnchoredPosition(); },
      [rect](Vec2 position) { rect->SetAnchoredPosition(position); });
}

// The setter reads the current y back, so this can run beside TweenAnchoredY;
// TweenAnchoredPosition writes both coordinates.
Tween TweenAnchoredX(Ref<UiRect> rect, float to, float seconds) {
  return TweenProperty(
      rect->GetNode(), to, seconds, [rect] { return rect->AnchoredPosition().x; },
      [rect](float x) { rect->SetAnchoredX(x); });
}

Tween TweenAnchoredY(Ref<UiRect> rect, float to, float seconds) {
  return TweenProperty(
      rect->GetNode(), to, seconds, [rect] { return rect->AnchoredPosition().y; },
      [rect](float y) { rect->SetAnchoredY(y); });
}

}  // namespace kiru
