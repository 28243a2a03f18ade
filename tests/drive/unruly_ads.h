#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace kiru {

class AdNetwork;

// An ad network that does all that a bad one might, by the seed: loads that fail, report late or never;
// shows that fail or never open; reports that come twice, inside the call or from another thread. Its ads
// draw nothing, and one that opens closes by itself.
std::unique_ptr<AdNetwork> MakeUnrulyAdNetwork(std::uint64_t seed);

// Settings, written into the folder, that give every kind of ad a unit, so that the game asks for all of
// them: an empty one is never asked for.
std::filesystem::path WriteSettingsForEveryAd(const std::filesystem::path& folder);

}  // namespace kiru
