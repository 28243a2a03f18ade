/*
 * Polls the pointer each frame and turns it into down, drag, click and up signals for a box
 * collider. A press is remembered in pressed_ between frames, and each signal goes through Invoke,
 * which drops it while the pointer is over the UI. OnStart must have set box before the hit test
 * means anything.
 */
#include "framework/touch/my_button_game.h"

#include "engine/input/input.h"
#include "engine/physics/query.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_events.h"
#include "framework/util/my_tools.h"

namespace kiru {

void MyButton_Game::OnStart() { box = GetNode().GetOrAdd<BoxCollider>(); }

void MyButton_Game::OnUpdate() {
  const Input& input = Global<Input>();
  if (input.PointerWentDown()) {
    pressed_ = IsUnderPointer();
    if (pressed_) Invoke(onMouseDown);
  } else if (pressed_ && input.PointerHeld()) {
    Invoke(onMouseDrag);
  } else if (std::exchange(pressed_, false)) {
    if (IsUnderPointer()) Invoke(onClick);
    Invoke(onMouseUp);
  }
}

bool MyButton_Game::IsUnderPointer() const {
  const Ref<Camera> camera = Camera::Main();
  return camera && HitAt(camera->ScreenToWorld(Global<Input>().PointerPosition())).collider == box;
}

void MyButton_Game::Invoke(const Signal<>& signal) {
  if (!ClickUI()) signal.Raise();
}

// Whether the UI has the pointer. If not, this button takes the selection, which keeps the touch from the
// game.
bool MyButton_Game::ClickUI() {
  if (MyTools::IsPointerOverNode()) return true;
  Pointers().Select(GetNode());
  return false;
}

}  // namespace kiru
