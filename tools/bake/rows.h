#pragma once

#include "bake/documents.h"
#include "bake/tables.h"
#include "bake/town.h"

namespace kiru::bake {

// Adds the documents' `rows:`, and the rows that their `unit:`, `venue:` and `place:` stand for.
void AddRows(const Documents& documents, const SoundIds& sounds, Tables& tables);

}  // namespace kiru::bake
