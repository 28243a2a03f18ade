#pragma once

// How the engine takes in this folder.
namespace kiru {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

// Once a frame: tweens, animators, armatures, particles, trails.
void StepAnimation();

}  // namespace kiru
