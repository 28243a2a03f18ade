#pragma once

#include <vector>

#include "bake/cache.h"
#include "bake/sources.h"
#include "engine/assets/pack.h"

namespace kiru::bake {

// Adds every part of every drawing as a sprite, and the atlas pages that they are on. Drawings share pages
// with the others under the same folder, two levels down at most, so a venue or a game brings in only its own
// pictures.
void AddSprites(const std::vector<Source>& drawings, const Cache& cache, PackWriter& pack);

}  // namespace kiru::bake
