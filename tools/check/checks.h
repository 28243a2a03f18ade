#pragma once

#include <filesystem>

#include "check/findings.h"

// Checks of the mounted pack, with the game's own loaders.
namespace kiru::check {

// Runs them all. `code` is the folder of the game's sources; empty leaves those unread.
Findings CheckContent(const std::filesystem::path& code = {});

void CheckDocuments(Findings& findings);

// These run once the tables have loaded. A subsystem adds its own here and to kRowChecks.
void CheckSounds(Findings& findings);
void CheckUnits(Findings& findings);
void CheckBehaviours(Findings& findings);
void CheckRoles(Findings& findings);
void CheckVenues(Findings& findings);

// The sound and unit numbers that the sources name (SoundId, UnitId) must have rows.
void CheckCodeConstants(const std::filesystem::path& code, Findings& findings);

}  // namespace kiru::check
