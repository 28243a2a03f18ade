#pragma once

#include <cstdint>
#include <functional>

namespace kiru {

class App;

// Taps, holds, drags and flicks with up to five fingers, mostly on things that can be touched, and now and
// then sends the app to the background and back. It ends with every finger lifted. `watch`, if given, looks
// on after every frame, and ends the play early by returning true.
void PlayLikeAMonkey(App& app, int frames, std::uint64_t seed, const std::function<bool()>& watch = {});

}  // namespace kiru
