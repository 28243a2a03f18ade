#include "engine/anim/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace kiru {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // swings a tenth of the way beyond

// Each family is given by its `In` curve; the other two are mirrored from it.
float Straight(float t) { return t; }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Back(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

// A dropped ball played backwards. Each hop lasts half as long as the one before and is a quarter as high.
float Bounce(float t) {
  float fromPeak = (1 - t) * 2.75f;
  if (fromPeak < 1) return 1 - fromPeak * fromPeak;
  float halfHop = 0.5f;
  for (fromPeak -= 1.5f; fromPeak > halfHop && halfHop > 0.125f; halfHop /= 2) fromPeak -= 1.5f * halfHop;
  return halfHop * halfHop - fromPeak * fromPeak;
}

using Curve = float (*)(float);

template <Curve In>
float Out(float t) {
  return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// In the order of `Ease`.
constexpr Curve kCurves[] = {
    Straight,                             //
    Quad,     Out<Quad>,   InOut<Quad>,   //
    Cubic,    Out<Cubic>,  InOut<Cubic>,  //
    Sine,     Out<Sine>,   InOut<Sine>,   //
    Back,     Out<Back>,   InOut<Back>,   //
    Bounce,   Out<Bounce>, InOut<Bounce>,
};
static_assert(std::size(kCurves) == EnumNames(Ease{}).size());

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return kCurves[static_cast<size_t>(ease)](t);
}

}  // namespace kiru
