#pragma once

#include <array>
#include <cstddef>

#include "engine/core/math.h"

namespace kiru {

// What an animation can key.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active, Picture };
inline constexpr size_t kChannelCount = static_cast<size_t>(Channel::Picture) + 1;

// The state of one bone or node.
class Pose {
 public:
  // The Picture that shows nothing.
  static constexpr int kNoPicture = -1;

  float& operator[](Channel channel) { return values_[static_cast<size_t>(channel)]; }
  float operator[](Channel channel) const { return values_[static_cast<size_t>(channel)]; }

  Vec2 Position() const { return {(*this)[Channel::X], (*this)[Channel::Y]}; }
  Vec2 Scale() const { return {(*this)[Channel::ScaleX], (*this)[Channel::ScaleY]}; }
  Color Tint() const {
    return {(*this)[Channel::Red], (*this)[Channel::Green], (*this)[Channel::Blue], (*this)[Channel::Alpha]};
  }
  int Picture() const { return static_cast<int>((*this)[Channel::Picture]); }

  // Lays a track's value on the pose: moves and turns add, scales multiply, the rest replace. `amount`
  // exaggerates or calms the first three.
  void Apply(Channel channel, float value, float amount);
  // Falls back towards `earlier`: all the way at weight 0, not at all at 1. Switches are not blended.
  void FadeFrom(const Pose& earlier, float weight);

 private:
  std::array<float, kChannelCount> values_{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0};
};

}  // namespace kiru
