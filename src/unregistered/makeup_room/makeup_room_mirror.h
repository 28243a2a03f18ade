#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Camera;
class Canvas;
class SpriteRenderer;

// The make-up room's mirror: its own camera takes the picture that it shows, once, when it is built. It
// orders its frame and its canvas itself.
class MakeupRoomMirror_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  void SetUp() override;

  Ref<SpriteRenderer> sp;
  Ref<Canvas> canvas;
  Ref<Camera> camera;
};

}  // namespace kiru
