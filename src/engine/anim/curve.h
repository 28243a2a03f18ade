#pragma once

#include <vector>

#include "engine/anim/ease.h"

namespace kiru {

// A number that changes over time, given by keys. Before the first key and after the last it holds still.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  // All take at least one key, in order of time.

  // Flows through the keys, and never beyond two neighbours. When `looping`, the last key flows on into the
  // first.
  static Curve Smooth(std::vector<Key> keys, bool looping);
  // Goes from key to key by the eases, which are taken in turn.
  static Curve WithEases(std::vector<Key> keys, std::vector<Ease> eases);
  // Holds each key until the next.
  static Curve Stepped(std::vector<Key> keys);

  float At(float time) const;

 private:
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  std::vector<Key> keys_;
  std::vector<float> slopes_;  // of a smooth curve, one for each key
  std::vector<Ease> eases_;
};

}  // namespace kiru
