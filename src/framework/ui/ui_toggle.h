#pragma once

#include "engine/ui/button.h"

namespace kiru {

// A toggle with a signal for each direction.
class UIToggle final : public Toggle {
 public:
  using ToggleTrueEvent = Signal<>;
  using ToggleFlaseEvent = Signal<>;

  ToggleTrueEvent onValueTrue;
  ToggleFlaseEvent onValueFalse;

 private:
  void SetUp() override {
    Toggle::SetUp();
    onValueChanged.Add(this, &UIToggle::OnValueTureOrFalse);
  }
  void OnValueTureOrFalse(bool on) { (on ? onValueTrue : onValueFalse).Raise(); }
};

}  // namespace kiru
