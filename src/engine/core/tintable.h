#pragma once

#include "engine/core/math.h"

namespace kiru {

// A component whose colour tweens and animators can change.
class Tintable {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

 protected:
  ~Tintable() = default;
};

}  // namespace kiru
