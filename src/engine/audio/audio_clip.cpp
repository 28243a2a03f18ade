/*
 * Reads a clip's length through a short-lived decoder and keeps just a view of the encoded bytes.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_decoder.h"

namespace kiru {

Owned<AudioClip> AudioClip::Load(std::string_view, std::string_view bytes) {
  return Create<AudioClip>(bytes);
}

AudioClip::AudioClip(std::string_view ogg) : ogg_(ogg), seconds_(OggDecoder(ogg).Seconds()) {}

}  // namespace kiru
