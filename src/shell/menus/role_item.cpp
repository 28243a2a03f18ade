/*
 * Runs the figures on the scene menu, from hover and tap to entering the chosen venue. Pointer
 * events reach every item, and each one tests whether it was hit. One routine handle drives the
 * armature, so a tap replaces a hover in progress. The tapped item and the number of entries are
 * shared by all items, and they decide whether taps still count and whether an interstitial comes
 * first.
 */
#include "shell/menus/role_item.h"

#include <algorithm>

#include "engine/anim/armature.h"
#include "engine/ui/pointer_events.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "interact/kiru_interact_manager.h"
#include "shell/ui_loading.h"

namespace kiru {
namespace {

constexpr int kFallbackScene = 11;
// Looked up by the item's Index: item 1 leads to scene 14, and the last four all lead to 11. The
// lookup uses at, so an index above 11 throws.
constexpr std::array Scenes{11, 14, 13, 18, 15, 16, 12, 17, 11, 11, 11, 11};
// Venues that the menu must not lead to; the fallback stands in for them.
constexpr std::array<int, 0> Invalids{};
constexpr Seconds ClickDuration{0.7f};
constexpr std::string_view HD_ANIM_NAME = "hd";      // Idle.
constexpr std::string_view HOVER_ANIM_NAME = "dj1";  // Getting ready.
constexpr std::string_view CLICK_ANIM_NAME = "dj2";  // Cheering.

struct AllRoleItems {
  Ref<RoleItem> CurClickItem;
  int EnterSceneTimes = 0;
};

}  // namespace

RoleItem::RoleItem(Node& root, size_t index)
    : Index(index), Root(root), dbAnim(root.GetInChildren<Armature>()) {}

void RoleItem::SetUp() {
  Events().AddEventListener<QTRGameEvent::HOVER_ROLE_ITEM>(this, &RoleItem::HoverHandle);
  Events().AddEventListener<QTRGameEvent::CLICK_ROLE_ITEM>(this, &RoleItem::ClickHandle);
  dbAnim->SetTimeScale(1);
  dbAnim->Play(HD_ANIM_NAME);
  roleState = ERoleState::Idle;
}

void RoleItem::HoverHandle(const PointerEvent& event) {
  // Only an idle figure reacts, so a pointer moving over it does not restart the show.
  if (roleState != ERoleState::Idle || !IsUnder(event)) return;
  roleAnimRoutine = StartRoutine(*this, HoverRoutine());
}

void RoleItem::ClickHandle(const PointerEvent& event) {
  Ref<RoleItem>& clicked = Global<AllRoleItems>().CurClickItem;
  // The first item tapped claims the choice, and further taps are ignored while that claim stands.
  if (clicked || !IsUnder(event)) return;
  clicked = this;
  if (roleState == ERoleState::Click) return;
  roleState = ERoleState::Click;
  // The hover has to end first, or two routines would drive the same armature.
  roleAnimRoutine.Stop();
  roleAnimRoutine = StartRoutine(*this, ClickRoutine());
}

bool RoleItem::IsUnder(const PointerEvent& event) const {
  // Only a hit on the root node itself counts, not one on a child of it.
  return std::ranges::any_of(Pointers().RayCast(event.position),
                             [&](const UiHit& hit) { return hit.node == Root; });
}

Routine RoleItem::HoverRoutine() {
  roleState = ERoleState::Hovering;
  dbAnim->Play(HOVER_ANIM_NAME, 1);
  while (dbAnim->IsPlaying()) co_await NextFrame{};
  dbAnim->Play(CLICK_ANIM_NAME, 1);
  while (dbAnim->IsPlaying()) co_await NextFrame{};
  // Plays the getting-ready animation backwards to lead the figure back to rest. The time scale
  // must return to 1 before the idle animation starts.
  dbAnim->SetTimeScale(-1);
  dbAnim->Play(HOVER_ANIM_NAME, 1);
  while (dbAnim->IsPlaying()) co_await NextFrame{};
  dbAnim->SetTimeScale(1);
  dbAnim->Play(HD_ANIM_NAME);
  roleState = ERoleState::Idle;
}

Routine RoleItem::ClickRoutine() {
  dbAnim->SetTimeScale(1);  // The tap may have come while a hover was playing backwards.
  dbAnim->Play(HOVER_ANIM_NAME, 1);
  while (dbAnim->IsPlaying()) co_await NextFrame{};
  dbAnim->Play(CLICK_ANIM_NAME);
  // The cheer is started without a play count, so a fixed 0.7 seconds ends the wait rather than
  // the end of the animation.
  co_await ClickDuration;

  // Counted over all items: the first entry goes straight in, and from the second on the
  // interstitial runs first.
  if (++Global<AllRoleItems>().EnterSceneTimes == 1) {
    EnterSceneHandle();
  } else {
    adRoutine.Start(*this, [this] { EnterSceneHandle(); });
  }
}

void RoleItem::EnterSceneHandle() const {
  const int listed = Scenes.at(Index);
  const int sceneId = std::ranges::count(Invalids, listed) != 0 ? kFallbackScene : listed;
  Gui().ClosePanel(UIPanelID::SelectScene, EUIpanelCloseType::Dispose);
  // The scene number is copied into the callback, so it does not depend on this item, whose panel
  // has just been told to close.
  UILoading::FakeLoad([sceneId] { Interact().ChangeToScene(sceneId); });
}

}  // namespace kiru
