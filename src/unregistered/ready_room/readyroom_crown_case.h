#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;

// A display case with a necklace inside. A tap on "cover" opens it; the necklace shows, with a flare, unless
// it has been collected, and a tap on "necklace" takes it away. The root's animator has the triggers
// "closed", "open" and "opened". Nothing closes the case again.
class ReadyroomCrownCase_CB : public KiruCustomDecoratorBase {
 public:
  enum class ECrownState { Invalid = 0, closed = 1, open = 2, opened = 3 };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  ECrownState CrownState() const { return crownState; }
  void SetCrownState(ECrownState state);

 protected:
  void SetUp() override;
  void AddEvent() override;

 private:
  void OnSceneLoadedHandle();
  void OnClickHandle(KiruGesture& gesture);
  void ChangeCrownState(ECrownState state);

  Ref<Animator> amtCrown;
  Ref<Collider> colNecklace;
  Ref<Collider> colCover;
  bool ifInit = false;
  bool ifNecklaceCollected = false;
  ECrownState crownState = ECrownState::Invalid;
};

}  // namespace kiru
