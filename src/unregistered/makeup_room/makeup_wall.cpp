/*
 * Collects the animators below the wall at set-up; a tap then sends them all the same trigger.
 */
#include "unregistered/makeup_room/makeup_wall.h"

#include "engine/anim/animator.h"

namespace kiru {

void MakeupWall_CB::SetUp() {
  animators = TrsKiru()->GetAllInChildren<Animator>();
  // ClickHandle reads the first animator without a check, so an empty list must fail here.
  if (animators.empty()) Fail("the wall {} has no bubbles", TrsKiru()->Path());
  KiruCustomDecoratorBase::SetUp();
}

// The first bubble speaks for them all.
void MakeupWall_CB::ClickHandle() {
  if (animators.front()->StateName() == BUBBLE_ANIM_NAME) return;
  for (const Ref<Animator>& animator : animators) animator->SetTrigger(BUBBLE_ANIM_NAME);
}

}  // namespace kiru
