#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace kiru::bake {

// A mistake in the notation of a tune.
struct TuneError : std::runtime_error {
  TuneError(int atLine, const std::string& reason) : std::runtime_error(reason), line(atLine) {}
  int line;
};

// Both give the channels of a finished sound: levelled, and either faded at its ends or a seamless loop.
// They throw when a sound comes out silent.
std::vector<Samples> RenderEffect(const Recipe& recipe);
std::vector<Samples> RenderTune(std::string_view abc);

}  // namespace kiru::bake
