#pragma once

#include <vector>

#include "bake/sources.h"
#include "bake/town.h"

namespace kiru {
class PackWriter;
}

namespace kiru::bake {

class Cache;
class Tables;

// Bakes the documents' `sounds:` to clips in the pack and rows of kiruAudio and localizationAudio.
// Returns the id that each label stands for.
SoundIds AddSounds(const Documents& documents, const std::vector<Source>& tunes, const Cache& cache,
                   Tables& tables, PackWriter& pack);

}  // namespace kiru::bake
