#include "engine/builtin_components.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_registry.h"

namespace kiru {

void RegisterBuiltinComponents(ComponentRegistry& registry) {
  // Drawing
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("Sprite");
  registry.Add<SpriteMask>("SpriteMask");
  registry.Add<SortingGroup>("SortingGroup");
  registry.Add<TextMesh>("TextMesh");

  // Animation

  // Physics and input
  RegisterPhysicsComponents(registry);

  // User interface

  // Sound
  registry.Add<AudioSource>("AudioSource");
}

}  // namespace kiru
