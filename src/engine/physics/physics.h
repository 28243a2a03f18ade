#pragma once

namespace kiru {

class ComponentRegistry;

// For the engine, once a frame: simulates every scene that has a body, then reports the contacts that began.
void StepPhysics(float seconds);

// Box, Circle, Polygon and Body.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace kiru
