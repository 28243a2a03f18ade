#pragma once

#include "props/animated/animator_take_turn.h"

namespace kiru {

// A curtain that is drawn shut in its first state. It counts as open from the moment that it starts to part
// until it has quite closed again, so what is behind it never comes or goes in plain sight.
class ChangingRoomCurtain_CB final : public AnimatorTakeTurn_CB {
 public:
  using AnimatorTakeTurn_CB::AnimatorTakeTurn_CB;

 private:
  void InitStateHandle() override { Announce(false); }
  void BeginChangeHandle() override;
  void StateChangedHandle() override { Announce(curAmtInd != 0); }
  void Announce(bool open) const;
};

// Shown only while the curtain that relatedIntVal names is open.
class CurtainStateChanged_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void AddEvent() override;
  void Follow(bool open) { TrsKiru()->SetActive(open); }
};

}  // namespace kiru
