/*
 * Carries what is in play into Box2D worlds and advances them, one frame at a time. A step puts
 * bodies into their scenes' worlds, drops the worlds left without any, adds the obstacles,
 * simulates, and last tells the colliders which contacts began. The simulation is a global, so its
 * worlds persist from one frame to the next.
 */
#include "engine/physics/physics.h"

#include <memory>

#include "engine/physics/body.h"
#include "engine/physics/box2d/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/in_play.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

namespace kiru {
namespace {

// One world for each scene that has a simulated body, for as long as it has one.
class Simulation {
 public:
  void Step(float seconds) {
    InPlay& inPlay = Global<InPlay>();
    inPlay.bodies.ForEach([this](Body& body) { WorldFor(body.GetNode().GetScene()).Include(body); });
    // Runs after the pass above, so a scene whose first body has just come into play is not judged
    // before that body is included.
    std::erase_if(worlds_, [](const SceneWorld& entry) { return !entry.world->HasBodies(); });
    if (worlds_.empty()) return;

    inPlay.obstacles.ForEach([this](Collider& collider) {
      // A collider on a body's node comes and goes with that body.
      World* world = Find(collider.GetNode().GetScene());
      // Uses Find rather than WorldFor: an obstacle alone never brings a world into being.
      if (world && !collider.GetNode().Get<Body>()) world->Include(collider);
    });
    begun_.clear();
    for (const SceneWorld& entry : worlds_) entry.world->Step(seconds, begun_);
    // Listeners run only after every world has stepped, so what they change cannot disturb a step
    // in progress. Both sides hear of a contact, each given the other.
    for (const World::Contact& contact : begun_) {
      Report(contact.first, contact.second, contact.isTrigger);
      Report(contact.second, contact.first, contact.isTrigger);
    }
  }

 private:
  struct SceneWorld {
    Ref<Scene> scene;
    std::unique_ptr<World> world;
  };

  World* Find(Ref<Scene> scene) const {
    const auto found =
        std::ranges::find_if(worlds_, [&](const SceneWorld& entry) { return entry.scene == scene; });
    return found != worlds_.end() ? found->world.get() : nullptr;
  }

  World& WorldFor(Ref<Scene> scene) {
    if (World* world = Find(scene)) return *world;
    worlds_.push_back({scene, std::make_unique<World>()});
    // The vector holds pointers, so this reference stays good when a later scene makes it grow.
    return *worlds_.back().world;
  }

  // An earlier listener may have destroyed either collider.
  static void Report(Ref<Collider> to, Ref<Collider> other, bool isTrigger) {
    if (!to || !other) return;
    (isTrigger ? to->triggerEntered : to->collided).Raise(other);
  }

  std::vector<SceneWorld> worlds_;
  std::vector<World::Contact> begun_;
};

}  // namespace

void StepPhysics(float seconds) { Global<Simulation>().Step(seconds); }

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<BoxCollider>("Box");
  registry.Add<CircleCollider>("Circle");
  registry.Add<PolygonCollider>("Polygon");
  registry.Add<Body>("Body");
}

}  // namespace kiru
