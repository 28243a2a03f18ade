/*
 * Lays track values on a pose and blends a pose with an earlier one, both relying on the order of
 * Channel.
 */
#include "engine/anim/pose.h"

namespace kiru {

void Pose::Apply(Channel channel, float value, float amount) {
  float& current = (*this)[channel];
  if (channel <= Channel::Rotation) {
    current += value * amount;
  } else if (channel <= Channel::ScaleY) {
    // A value of 1.2 at amount 0.5 scales by 1.1.
    current *= Lerp(1.f, value, amount);
  } else {
    current = value;
  }
}

void Pose::FadeFrom(const Pose& earlier, float weight) {
  // Active and Picture come after Alpha, so they are left as they are.
  for (size_t i = 0; i <= static_cast<size_t>(Channel::Alpha); ++i) {
    const bool isAngle = static_cast<Channel>(i) == Channel::Rotation;
    const float back =
        isAngle ? DeltaDegrees(values_[i], earlier.values_[i]) : earlier.values_[i] - values_[i];
    values_[i] += back * (1 - weight);
  }
}

}  // namespace kiru
