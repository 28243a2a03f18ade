#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace kiru {

class AudioSource;
class Node;
class Template;

// Lends out copies of the sound-source template, and slowly lets go of a surplus.
class AudioSourcePool {
 public:
  static constexpr std::string_view AUDIO_TEMPLATE_PATH = "common/audioItem";
  static constexpr std::string_view AUDIO_POOL_NAME = "audio";

  void InitPool();
  // Empty at the limit, or when there is no template.
  Ref<AudioSource> LoadSourceFromPool();
  void RecycleSource(Ref<AudioSource> source);
  // Once a frame.
  void CullSurplus();

 private:
  Ref<AudioSource> MakeSource();

  Ref<Template> TargetTemplate;
  Ref<Node> root_;
  std::vector<Ref<AudioSource>> idle_;
  float nextCullTime_ = 0;
};

}  // namespace kiru
