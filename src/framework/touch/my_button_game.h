#pragma once

#include "engine/core/signal.h"
#include "engine/scene/script.h"

namespace kiru {

class BoxCollider;

// A button that is a thing in the world: the first finger or the mouse presses its box collider, as the main
// camera sees it. It is silent while the UI is in the way.
class MyButton_Game final : public Script {
 public:
  // Dragging is each frame between down and up. A click is a release over the box that was pressed.
  Signal<> onMouseDown, onMouseDrag, onClick, onMouseUp;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { pressed_ = false; }
  bool IsUnderPointer() const;
  void Invoke(const Signal<>& signal);
  bool ClickUI();

  Ref<BoxCollider> box;
  bool pressed_ = false;
};

}  // namespace kiru
