#pragma once

#include <vector>

#include "engine/core/global.h"
#include "engine/ui/pointer_handler.h"

namespace kiru {

struct Touch;

struct UiHit {
  Ref<Node> node;
  Ref<Camera> camera;
};

// Turns fingers and the mouse into pointer actions on the canvases. There is one, Pointers().
class PointerEvents {
 public:
  // A pointer that has moved this many pixels from where it came down begins to drag.
  static constexpr float kDragThreshold = 10;

  // Every target at a screen point, from front to back.
  std::vector<UiHit> RayCast(Vec2 screenPoint) const;
  // What a pointer that came down at a screen point would give this action to: the frontmost target there, or
  // its nearest ancestor, with a running handler that takes it. Empty where nothing there takes it.
  Ref<Node> TakerAt(PointerAction action, Vec2 screenPoint) const;

  // The control that was pressed last; a press anywhere else clears it. Empty while it is hidden.
  Ref<Node> Selected() const;
  void Select(Ref<Node> node) { selected_ = node; }

  // Gives the action to the handlers on this very node.
  static void Deliver(const Ref<Node>& node, PointerAction action, const PointerEvent& event);

  // For the engine, once a frame before the gestures.
  void Update();

 private:
  // A pointer that came down on a target, and the nodes that take its actions.
  struct Press {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<Node> dragged;
    bool dragging = false;
  };

  void Begin(const Touch& touch);
  void Follow(Press& press, const Touch& touch);
  void Drag(Press& press);
  void End(const Press& press, bool canceled);

  std::vector<Press> presses_;
  Ref<Node> selected_;
};

inline PointerEvents& Pointers() { return Global<PointerEvents>(); }

}  // namespace kiru
