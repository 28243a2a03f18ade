#pragma once

#include "interact/behaviour_kinds.h"
#include "interact/droppers/kiru_dropper_decorator.h"

namespace kiru {

// A thing that lands with a sound of its own (relatedIntVal), and does not set its catcher off.
class KiruDropperNormal : public KiruDropperDecorator {
 public:
  using KiruDropperDecorator::KiruDropperDecorator;
  EDropperType DropType() const override { return EDropperType::Normal; }

 protected:
  void OnFirstDropHandle() override;
};

}  // namespace kiru
