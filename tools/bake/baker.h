#pragma once

#include "bake/cache.h"
#include "bake/sources.h"
#include "engine/assets/pack.h"

namespace kiru::bake {

// Everything that goes into a pack. Throws "file:line: reason" on a mistake in a source.
PackWriter Bake(const Sources& sources, const Cache& cache);

}  // namespace kiru::bake
