#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

// Poses its unit when the venue is first shown: a bat left leaning on a wall, which straightens once picked
// up. Row: relatedStrVals entries "r|x;y;z" (degrees) and "s|x;y;z" (scale).
class InitWithTransformData_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void AddEvent() override { ListenForFirstShowing(&InitWithTransformData_CB::TakePose); }
  void TakePose();
};

}  // namespace kiru
