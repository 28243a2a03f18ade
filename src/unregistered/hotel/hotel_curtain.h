#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// A prop of two pictures, "on" and "off", that a tap turns from one to the other. It shows "off" from the
// first time that its venue is shown, without a sound. Row: relatedIntVals, when given, the sounds of turning
// on and off.
class HotelCurtain_CB : public KiruCustomDecoratorBase {
 public:
  enum class ECurtainState { Invalid = 0, On = 1, Off = 2 };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  ECurtainState CurtainState() const { return curtainState; }
  void SetCurtainState(ECurtainState state) {
    if (state != ECurtainState::Invalid && state != curtainState) ChangeCurtainState(state);
  }

 protected:
  void SetUp() override;
  void AddEvent() override;
  virtual void OnSceneLoadedHandle();
  virtual void OnClickCurtainHandle();
  virtual void ChangeCurtainState(ECurtainState target);

  bool ifInit = false;

 private:
  Ref<Node> goOn;
  Ref<Node> goOff;
  ECurtainState curtainState = ECurtainState::Invalid;
};

// A cover over a drawer: while it is on, the unit behind it (the first of the row id relatedIntVal) shows.
class HotelDrawerCover_CB final : public HotelCurtain_CB {
 public:
  using HotelCurtain_CB::HotelCurtain_CB;

 private:
  void OnSceneLoadedHandle() override;
  void ChangeCurtainState(ECurtainState target) override;

  Ref<IKiruUnit> relatedHolder;
};

}  // namespace kiru
