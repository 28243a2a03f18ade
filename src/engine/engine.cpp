/*
 * Sets up the globals of one run, advances them frame by frame in a fixed order, and tears them
 * down. Within a frame, input comes before physics, scripts, routines and animation, then layout,
 * sound and drawing.
 */
#include "engine/engine.h"

#include "engine/anim/animation.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio_system.h"
#include "engine/builtin_components.h"
#include "engine/core/clock.h"
#include "engine/core/main_queue.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/row_layout.h"

namespace kiru {

Engine::Engine(EngineConfig config) {
  Global<LogicalScreen>() = config.screen;
  Random() = RandomSource(config.seed);
  Assets().Mount(std::move(config.pack));
  RegisterBuiltinComponents(Global<ComponentRegistry>());
}

Engine::~Engine() {
  // The scenes go first, while every system that their components talk to still stands.
  Scenes().Destroy();
  ResetGlobals();
}

void Engine::Step(const Action& draw) {
  Time().Advance();
  Global<MainQueue>().RunPosted();
  Scenes().RunOperations();
  Script::StartAll();

  Global<Input>().BeginFrame();

  Pointers().Update();

  Global<Gestures>().Update();

  Script::PhysicsStepAll();
  StepPhysics(Time().Delta());

  Script::UpdateAll();
  // A routine started by a script above has already had its first step, and its new wait does not
  // count this frame.
  StepRoutines();
  StepAnimation();

  Script::LateUpdateAll();
  Canvas::FitAll();
  RowLayout::ArrangeAll();

  Global<AudioSystem>().Update();

  if (draw) draw();
  // Follows drawing, so that a routine waiting for EndOfFrame resumes with the picture done.
  StepEndOfFrameRoutines();
  FreeDestroyedObjects();
}

}  // namespace kiru
