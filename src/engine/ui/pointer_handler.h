#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace kiru {

class Camera;
class Node;

// What one finger can tell a node, in the order in which it comes.
enum class PointerAction { Down, BeginDrag, Drag, Up, Click, EndDrag };

constexpr bool IsDragAction(PointerAction action) {
  return action == PointerAction::BeginDrag || action == PointerAction::Drag ||
         action == PointerAction::EndDrag;
}

// Positions are pixels of the logical screen, from the bottom left.
struct PointerEvent {
  int pointerId = 0;  // The id of its Touch: the first finger, or the mouse, is 0.
  Vec2 position{};
  Vec2 delta{};  // Since the last frame.
  Vec2 pressPosition{};
  Ref<Node> hovered;   // The frontmost target under the pointer now, if any.
  Ref<Camera> camera;  // The one through which the pressed target is seen.
};

// For components that answer pointers. An action rises from the target that was pressed to the nearest node
// with an enabled handler that takes it, goes to all such handlers there, and stays with that node for the
// whole touch. A node that is switched off hears no more of the touch.
class PointerHandler {
 public:
  virtual bool Handles(PointerAction action) const = 0;
  // Call it yourself to pass an event on.
  virtual void OnPointer(PointerAction action, const PointerEvent& event) = 0;
  // Whether a press on it makes its node the selection.
  virtual bool IsSelectable() const { return false; }

 protected:
  ~PointerHandler() = default;
};

}  // namespace kiru
