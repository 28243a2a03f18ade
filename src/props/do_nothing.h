#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// For a unit that needs a prop's id and no reaction.
class DoNothing_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;
};

}  // namespace kiru
