#pragma once

#include <vector>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;

// A wall of bubbles that all rise at a tap, unless they are rising already.
class MakeupWall_CB final : public KiruCustomDecoratorBase {
 public:
  static constexpr std::string_view BUBBLE_ANIM_NAME = "bubble";

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&MakeupWall_CB::ClickHandle); }
  void ClickHandle();

  std::vector<Ref<Animator>> animators;
};

}  // namespace kiru
