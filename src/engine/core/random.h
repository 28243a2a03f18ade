#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/error.h"
#include "engine/core/global.h"

namespace kiru {

// The same seed gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

  // From min up to but not including max; min when the range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
  }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From 0 up to but not including 1.
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

  template <class List>
  const auto& Pick(const List& list) {
    if (std::empty(list)) Fail("cannot pick from an empty list");
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }

 private:
  // SplitMix64.
  uint64_t Next() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  uint64_t state_;
};

// The game's dice. Mere decoration, such as particles, keeps a RandomSource of its own.
inline RandomSource& Random() { return Global<RandomSource>(); }

}  // namespace kiru
