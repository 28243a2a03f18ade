#pragma once

#include "engine/core/enum_names.h"

namespace kiru {

// How a change is spread over its time. `In` starts gently, `Out` ends gently; `Back` overshoots.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

constexpr auto EnumNames(Ease) {
  return std::to_array<EnumName<Ease>>({
      {Ease::Linear, "Linear"},
      {Ease::InQuad, "InQuad"},
      {Ease::OutQuad, "OutQuad"},
      {Ease::InOutQuad, "InOutQuad"},
      {Ease::InCubic, "InCubic"},
      {Ease::OutCubic, "OutCubic"},
      {Ease::InOutCubic, "InOutCubic"},
      {Ease::InSine, "InSine"},
      {Ease::OutSine, "OutSine"},
      {Ease::InOutSine, "InOutSine"},
      {Ease::InBack, "InBack"},
      {Ease::OutBack, "OutBack"},
      {Ease::InOutBack, "InOutBack"},
      {Ease::InBounce, "InBounce"},
      {Ease::OutBounce, "OutBounce"},
      {Ease::InOutBounce, "InOutBounce"},
  });
}

// Progress at time `t`: exactly 0 up to t = 0, and exactly 1 from t = 1.
float Eased(Ease ease, float t);

}  // namespace kiru
