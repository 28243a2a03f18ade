#include "engine/builtin_components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"

namespace kiru {

void RegisterBuiltinComponents([[maybe_unused]] ComponentRegistry& registry) {
  // Drawing

  // Animation

  // Physics and input

  // User interface

  // Sound
  registry.Add<AudioSource>("AudioSource");
}

}  // namespace kiru
