#pragma once

#include <cstdint>
#include <memory>

namespace kiru {

class AdNetwork;

// An ad network that does all that a bad one might, by the seed: loads that fail, report late or never;
// shows that fail or never open; reports that come twice, inside the call or from another thread. Its ads
// draw nothing, and one that opens closes by itself.
std::unique_ptr<AdNetwork> MakeUnrulyAdNetwork(std::uint64_t seed);

}  // namespace kiru
