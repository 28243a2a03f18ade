/*
 * Tints food when it is grilled and restores its colour after a meal. Grilling is heard for the
 * own unit alone, but meals are heard for every unit, and UnitBeenEatenHandle decides which of
 * them matter.
 */
#include "interact/eatables/kiru_eatables.h"

#include "engine/render/sprite_renderer.h"

namespace kiru {
namespace {

constexpr Color GrilledColor = Color::Hex(0xFF9E9E);
constexpr Color NormalColor;
constexpr float GrilledDuration = 1;

}  // namespace

void KiruEatableDecoratorBase::AddEvent() {
  Events().AddEventListener<EGameEvent::TRIGGER_UNIT_BEEN_EATEN>(
      this,
      [this](const Payload<EGameEvent::TRIGGER_UNIT_BEEN_EATEN>& meal) { UnitBeenEatenHandle(meal.key); });
  ListenForOwnUnit<EGameEvent::FOOD_BEEN_GRILLED>(&KiruEatableDecoratorBase::FoodBeenGrilledHandle);
}

void KiruEatableDecoratorBase::FoodBeenGrilledHandle() {
  // A second grilling changes nothing, so no tweens pile up on the same sprites.
  if (std::exchange(ifGrilled_, true)) return;
  if (allSprites.empty()) allSprites = TrsKiru()->GetAllInChildren<SpriteRenderer>();
  for (const Ref<SpriteRenderer>& sprite : allSprites) {
    grillTweeners.push_back(TweenColor(sprite, GrilledColor, GrilledDuration));
  }
}

void KiruEatableDecoratorBase::ResetGrilledState() {
  if (!std::exchange(ifGrilled_, false)) return;
  // Tweens are killed before the colour is set; one still running would tint the sprite again.
  for (const Tween& tween : std::exchange(grillTweeners, {})) tween.Kill();
  for (const Ref<SpriteRenderer>& sprite : allSprites) sprite->SetColor(NormalColor);
}

void KiruEatableNormal::UnitBeenEatenHandle(KiruIndex food) {
  // Narrower than the base: a meal of other food leaves this one's tint alone.
  if (food != UnitIndex()) return;
  ResetGrilledState();
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(UnitIndex());
}

}  // namespace kiru
