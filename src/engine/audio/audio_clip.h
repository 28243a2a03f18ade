#pragma once

#include <string_view>

#include "engine/assets/asset_library.h"

namespace kiru {

// A sound or a piece of music. Loading reads only its length: the samples are decoded when a device plays
// them.
class AudioClip : public Asset {
 public:
  static constexpr PackKind kPackKind = PackKind::Sound;
  static Owned<AudioClip> Load(std::string_view path, std::string_view bytes);

  // `ogg` must outlive the clip. Throws when it is no Ogg Vorbis file.
  explicit AudioClip(std::string_view ogg);

  float Seconds() const { return seconds_; }
  std::string_view Ogg() const { return ogg_; }

 private:
  std::string_view ogg_;
  float seconds_;
};

}  // namespace kiru
