#pragma once

#include <cstdint>
#include <string_view>

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace kiru::bake {

inline constexpr std::string_view kVowels = "aeioum";

// The same numbers on every machine, which the standard distributions do not promise.
class Dice {
 public:
  // Evenly spread between -1 and 1.
  float Roll();

 private:
  std::uint32_t state_ = 0x2545F491;
};

float KeyToHertz(int midiKey);

Samples Synthesize(const Tone& tone);
Samples Synthesize(const Noise& noise, Dice& dice);

// `vowels` holds letters of kVowels.
void ApplyVowels(Samples& samples, std::string_view vowels);
void ApplyLowpass(Samples& samples, const Curve& hertz);
void ApplyTremolo(Samples& samples, Waver tremolo);

}  // namespace kiru::bake
