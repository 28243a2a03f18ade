#pragma once

#include "interact/draggers/kiru_dragger_normal.h"

namespace kiru {

class Armature;

// A horse walks while it is dragged, and gallops over fences. A drag that begins on its saddle takes that
// off.
class KiruDraggerRaceHorse : public KiruDraggerNormal {
 public:
  using KiruDraggerNormal::KiruDraggerNormal;

  void OnBeginDragUnit(KiruGesture& gesture) override;
  void OnDraggingUnit(KiruGesture& gesture) override;
  void OnEndDragUnit(KiruGesture& gesture) override;
  void StateReset() override;

 protected:
  void SetUp() override;

 private:
  enum class Gait { Stand, Walk, Run };

  void PullOffSaddle(KiruGesture& gesture);
  bool IsOverFence() const;
  void SetGait(Gait gait);

  Ref<Collider> saddleCollider;
  Ref<Armature> dbHorse;
  Gait gait_ = Gait::Stand;
  HeldSound clip;
};

}  // namespace kiru
