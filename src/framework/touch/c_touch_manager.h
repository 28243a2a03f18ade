#pragma once

#include <map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/scene/script.h"

namespace kiru {

// One finger, or one mouse button, in one frame. Positions are screen pixels.
struct VTouch {
  VTouch() = default;
  VTouch(const Touch& touch);

  Vec3 Position{};
  Vec3 RawPosition{};  // Zero for the mouse.
  Vec2 DeltaPosition{};
  float DeltaTime = 0;
  TouchPhase Phase = TouchPhase::Canceled;
  int TouchIndex = -1;  // The finger's id; 0 for the left mouse button and 1 for the right.
};

// Makes a touch of a mouse button, frame after frame, whether or not the button is down.
class MouseTouch {
 public:
  explicit MouseTouch(MouseButton button) : button_(button) {}
  VTouch Poll();

 private:
  MouseButton button_;
  Vec2 prevMousePos{};
};

// Follows one finger. Its owner keeps it, as a plain member if it likes; it falls silent when it ends.
class CTouchListener : public Object {
 public:
  explicit CTouchListener(int touchIndex = 0) : TouchIndex(touchIndex) {}

  void OnMove(const VTouch& touch) const { MoveAction.Raise(touch); }
  void OnHold(const VTouch& touch) const { HoldAction.Raise(touch); }
  void OnRelease(const VTouch& touch) const { ReleaseAction.Raise(touch); }

  int TouchIndex;
  Signal<const VTouch&> MoveAction, HoldAction, ReleaseAction;
};

// Raw touches for the mini-games, polled each frame. The mouse stands in for fingers 0 and 1 from its first
// press until a control is selected; all that while it reports as moving or held, even with no button down.
class CTouchManager final : public Script {
 public:
  // A frame with more fingers than this reports none.
  static constexpr size_t kMostTouches = 11;

  // Made on first use, and kept across scene loads.
  static CTouchManager& Instance();
  static bool Exists();
  // Drops every finger's listeners.
  static void CleanUp();
  static bool ButtonTookTheTouch();

  // Raised for each touch that begins, unless a control took it.
  Signal<const VTouch&> TouchActions;
  bool BlockAllInputs() const { return blockAllInputs; }
  void SetBlockAllInputs(bool block) { blockAllInputs = block; }

  // The one added last hears first. Adding twice calls twice.
  void AddListener(int fingerId, Ref<CTouchListener> listener);
  void RemoveListener(Ref<CTouchListener> listener);
  void RemoveListener(int fingerId, Ref<CTouchListener> listener);

  // No listener ever owns a finger alone, so these have nothing to do.
  void ReleaseAll() {}
  void FilterWinners() {}

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void PollTouches();
  void TellListeners(const VTouch& touch);

  std::vector<VTouch> VTouches;
  std::map<int, std::vector<Ref<CTouchListener>>> AllListeners;
  bool blockAllInputs = false;
  bool hasMouseTouch = false;
  MouseTouch leftMouse_{MouseButton::Left};
  MouseTouch rightMouse_{MouseButton::Right};
};

}  // namespace kiru
