/*
 * Ties the engine's component classes to the names used in content, where a string need not match
 * its class: SpriteRenderer is "Sprite", UiRect is "Rect" and RowLayout is "Row". Animation and
 * physics register their own through one call each. Renaming a class leaves content alone, while
 * changing a string here breaks content that uses it.
 */
#include "engine/builtin_components.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace kiru {

void RegisterBuiltinComponents(ComponentRegistry& registry) {
  // Drawing
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("Sprite");
  registry.Add<SpriteMask>("SpriteMask");
  registry.Add<SortingGroup>("SortingGroup");
  registry.Add<TextMesh>("TextMesh");

  // Animation
  RegisterAnimationComponents(registry);

  // Physics and input
  RegisterPhysicsComponents(registry);

  // User interface
  registry.Add<UiRect>("Rect");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<ClipMask>("ClipMask");
  registry.Add<Image>("Image");
  registry.Add<RawImage>("RawImage");
  registry.Add<Text>("Text");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<RowLayout>("Row");
  registry.Add<ScrollView>("ScrollView");

  // Sound
  registry.Add<AudioSource>("AudioSource");
}

}  // namespace kiru
