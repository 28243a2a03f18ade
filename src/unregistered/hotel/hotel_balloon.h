#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Armature;
class Collider;

// A balloon that the wall's button calls up. Once it has risen it shows a shining spot; a tap on the spot
// puts it away and the balloon floats on. Once the purple diamond is found it floats there from the start.
class HotelBalloon_CB final : public KiruCustomDecoratorBase {
 public:
  enum class EBalloonState { Invalid = 0, hd1 = 1, hd2 = 2, hd3 = 3 };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EBalloonState BalloonState() const { return balloonState; }
  void SetBalloonState(EBalloonState state) {
    if (state != EBalloonState::Invalid && state != balloonState) ChangeState(state);
  }

 private:
  void SetUp() override;
  void AddEvent() override;
  void InitBalloonState();
  void OnPressWallpaintButtonHandle();
  void OnAnimationEventHandler(const std::string& animation);
  void OnClickHandle(KiruGesture& gesture);
  void ChangeState(EBalloonState state);

  Ref<Armature> dbAnim;
  Ref<Collider> colTrigger;
  bool ifInit = false;
  bool ifDiamondCollected = false;
  EBalloonState balloonState = EBalloonState::Invalid;
};

}  // namespace kiru
