#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"

namespace kiru::bake {

// Speaks a line, English with Flite and Chinese with eSpeak NG, with no silence before or after.
Samples Speak(const Speech& speech);

}  // namespace kiru::bake
