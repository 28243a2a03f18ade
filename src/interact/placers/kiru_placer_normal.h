#pragma once

#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {

// A thing that goes on holders, and that roles have no use for.
class KiruPlacerNormal : public KiruPlacerDecoratorBase {
 public:
  using KiruPlacerDecoratorBase::KiruPlacerDecoratorBase;
};

}  // namespace kiru
