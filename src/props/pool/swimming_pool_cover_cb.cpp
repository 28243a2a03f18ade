/*
 * Tints chosen child sprites to match the pool's water. Each colour, the first included, arrives
 * through the same event, and a flag decides whether it fades in or is set at once.
 */
#include "props/pool/swimming_pool_cover_cb.h"

#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/qtr_game_config.h"

namespace kiru {
namespace {
constexpr std::string_view CHANGE_PREFIX = "c";
constexpr int kFirstColor = 0;
}  // namespace

void SwimmingPoolCover_CB::SetUp() {
  for (const Ref<Node>& child : TrsKiru()->Children()) {
    const Ref<SpriteRenderer> sprite = child->Get<SpriteRenderer>();
    // Only direct children count, and only those that have a sprite and a name beginning with "c";
    // the rest keep their own colour.
    if (sprite && child->Name().starts_with(CHANGE_PREFIX)) changes.push_back(sprite);
  }
  KiruCustomDecoratorBase::SetUp();
}

void SwimmingPoolCover_CB::AddEvent() {
  Events().AddEventListener<QTRGameEvent::CHANGE_POOL_WATER_COLOR>(this,
                                                                   &SwimmingPoolCover_CB::ChangeColorHandle);
  ListenForFirstShowing(&SwimmingPoolCover_CB::OnSceneLoadedHandle);
}

// The pool is filled with the first colour, at once, and so tells every cover and the pool itself.
void SwimmingPoolCover_CB::OnSceneLoadedHandle() {
  // The flag is off just for the dispatch, so this cover takes the first colour without a fade.
  ifCrossFade = false;
  Events().Dispatch<QTRGameEvent::CHANGE_POOL_WATER_COLOR>(kFirstColor);
  ifCrossFade = true;
}

void SwimmingPoolCover_CB::ChangeColorHandle(int colorId) {
  // The same colour again would only restart the fade.
  if (colorId == state) return;
  state = colorId;
  const Color color = QTRGameConfig::PoolColorDict.at(static_cast<size_t>(colorId));
  for (const Ref<SpriteRenderer>& sprite : changes) {
    // A fade still running would go on writing its own colour over the new one.
    KillTweens(sprite);
    if (ifCrossFade) {
      TweenColor(sprite, color, QTRGameConfig::POOL_COLOR_CHANGE_DUARAION);
    } else {
      sprite->SetColor(color);
    }
  }
}

}  // namespace kiru
