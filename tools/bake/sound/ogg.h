#pragma once

#include <span>
#include <string>

#include "bake/sound/samples.h"

namespace kiru::bake {

// The bytes of an Ogg Vorbis file that decodes to exactly as many samples. The channels are of one length.
std::string EncodeOgg(std::span<const Samples> channels);

}  // namespace kiru::bake
