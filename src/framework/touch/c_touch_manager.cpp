/*
 * Gathers the frame's touches from the fingers or, when there are none, from the mouse, and passes
 * them on. A touch that begins is announced to all subscribers, who can then add a listener for
 * its finger; later phases go to that finger's listeners. The manager is made on demand and found
 * through a shared reference.
 */
#include "framework/touch/c_touch_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_events.h"

namespace kiru {
namespace {

struct CurrentManager {
  Ref<CTouchManager> instance;
};

void Tell(const CTouchListener& listener, const VTouch& touch) {
  switch (touch.Phase) {
    case TouchPhase::Began:
      // Listeners hear nothing of a beginning, which is announced through TouchActions.
      return;
    case TouchPhase::Moved:
      return listener.OnMove(touch);
    case TouchPhase::Stationary:
      return listener.OnHold(touch);
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      return listener.OnRelease(touch);
  }
}

}  // namespace

VTouch::VTouch(const Touch& touch)
    : Position(touch.position, 0),
      RawPosition(Position),
      DeltaPosition(touch.delta),
      DeltaTime(Time().RealDelta()),
      Phase(touch.phase),
      TouchIndex(touch.id) {}

VTouch MouseTouch::Poll() {
  const Input& input = Global<Input>();
  VTouch touch;
  touch.Position = Vec3(input.MousePosition(), 0);
  touch.DeltaPosition = input.MousePosition() - std::exchange(prevMousePos, input.MousePosition());
  touch.DeltaTime = Time().Delta();
  touch.TouchIndex = button_ == MouseButton::Left ? 0 : 1;
  // The button comes before movement: a press while the mouse moves is Began, not Moved.
  touch.Phase = input.MouseWentDown(button_)     ? TouchPhase::Began
                : input.MouseWentUp(button_)     ? TouchPhase::Ended
                : touch.DeltaPosition != Vec2(0) ? TouchPhase::Moved
                                                 : TouchPhase::Stationary;
  return touch;
}

CTouchManager& CTouchManager::Instance() {
  Ref<CTouchManager>& instance = Global<CurrentManager>().instance;
  if (!instance) instance = Node::Make("CTouchManager")->Add<CTouchManager>();
  return *instance;
}

bool CTouchManager::Exists() { return static_cast<bool>(Global<CurrentManager>().instance); }

void CTouchManager::CleanUp() {
  // Asks first, since Instance would make a manager just to clear it.
  if (Exists()) Instance().AllListeners.clear();
}

bool CTouchManager::ButtonTookTheTouch() { return static_cast<bool>(Pointers().Selected()); }

void CTouchManager::AddListener(int fingerId, Ref<CTouchListener> listener) {
  std::vector<Ref<CTouchListener>>& listeners = AllListeners[fingerId];
  // Uses the occasion to drop references that have become empty.
  std::erase_if(listeners, std::logical_not());
  listeners.push_back(listener);
}

void CTouchManager::RemoveListener(Ref<CTouchListener> listener) {
  if (listener) RemoveListener(listener->TouchIndex, listener);
}

void CTouchManager::RemoveListener(int fingerId, Ref<CTouchListener> listener) {
  std::vector<Ref<CTouchListener>>& listeners = AllListeners[fingerId];
  const auto found = std::ranges::find(listeners, listener);
  if (found != listeners.end()) listeners.erase(found);
}

void CTouchManager::OnCreate() { Scenes().KeepAcrossLoads(GetNode()); }

void CTouchManager::OnUpdate() {
  PollTouches();
  for (const VTouch& touch : VTouches) {
    if (touch.Phase == TouchPhase::Began && !ButtonTookTheTouch() && !blockAllInputs) {
      TouchActions.Raise(touch);
    }
    TellListeners(touch);
  }
}

void CTouchManager::PollTouches() {
  const Input& input = Global<Input>();
  VTouches.clear();
  if (const std::span<const Touch> fingers = input.Touches(); !fingers.empty()) {
    // With too many fingers the list stays empty, and the return below keeps the mouse from
    // standing in for them.
    if (fingers.size() <= kMostTouches) VTouches.assign(fingers.begin(), fingers.end());
    return;
  }
  if (input.MouseWentDown(MouseButton::Left) || input.MouseWentDown(MouseButton::Right)) hasMouseTouch = true;
  // Comes after the press test, so a press that selects a control ends the mouse touch in the same
  // frame.
  if (ButtonTookTheTouch()) hasMouseTouch = false;
  if (hasMouseTouch) VTouches = {leftMouse_.Poll(), rightMouse_.Poll()};
}

void CTouchManager::TellListeners(const VTouch& touch) {
  // A copy, because a listener may add or remove others while it is told. One added meanwhile is
  // not in the copy and waits for the next touch; one removed meanwhile is caught by the check
  // against the live list.
  const std::vector<Ref<CTouchListener>> listeners = AllListeners[touch.TouchIndex];
  for (const Ref<CTouchListener>& listener : std::views::reverse(listeners)) {
    const bool stillListens = std::ranges::count(AllListeners[touch.TouchIndex], listener) > 0;
    if (stillListens) Guarded("CTouchListener", [&] { Tell(*listener, touch); });
  }
}

}  // namespace kiru
