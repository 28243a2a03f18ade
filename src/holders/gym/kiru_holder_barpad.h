#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A mat. Of two things at one height on it, the right one is in front.
class KiruHolderBarpad : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

 protected:
  std::vector<Ref<IKiruUnit>> GetOrderedPlacers() const override;
  // Along x, from the back to the front.
  virtual float FrontDirection() const { return 1; }
};

// The same, with the left one in front.
class KiruHolderBarpadReverse : public KiruHolderBarpad {
 public:
  using KiruHolderBarpad::KiruHolderBarpad;

 protected:
  float FrontDirection() const override { return -1; }
};

}  // namespace kiru
