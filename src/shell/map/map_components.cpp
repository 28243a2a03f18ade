/*
 * Supplies two small components for the town, a trigger reporter and a tile grid, and registers
 * them with the animators and move controllers under the names that content uses. Trigger contacts
 * leave here as events, so the components need no knowledge of the map objects.
 */
#include "shell/map/map_components.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "framework/events/game_event_dispatcher.h"
#include "shell/map/move_controllers.h"
#include "shell/map/walk_animators.h"

namespace kiru {
namespace {

// Tells the map what steps into the collider on its node.
class MapTriggerHandler final : public Component {
  void OnCreate() override {
    collider_ = GetNode().Require<Collider>();
    collider_->triggerEntered.Add(this, &MapTriggerHandler::OnTriggerEnter);
  }
  void OnTriggerEnter(Ref<Collider> other) {
    // The order matters: the map manager looks up the first collider as the thing touched and
    // expects the avatar's second.
    Events().Dispatch<BXGGameEvent::MAP_TRIGGER_ENTER>({collider_, other});
  }

  Ref<Collider> collider_;
};

// Keeps its node's children on a grid, for a ground made of large tiles.
class MapSize final : public Script {
 public:
  void Describe(Fields& fields) override {
    fields("size", size);
    fields("startPos", startPos);
  }

 private:
  static constexpr int kColumns = 4;

  // Runs each frame, so a child's position set elsewhere does not last. Child 5 falls in column 1,
  // row 1, at (18.1975, 15.546666).
  void OnUpdate() override {
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
      GetNode().Child(i)->SetLocalPosition(startPos + Vec3(size * Vec2(i % kColumns, i / kColumns), 0));
    }
  }

  // The negative height makes rows run downwards from startPos.
  Vec2 size{18.9375f, -15.633334f};
  Vec3 startPos{-0.74f, 31.18f, 0};
};

}  // namespace

void RegisterMapComponents(ComponentRegistry& registry) {
  registry.Add<MapSize>("MapSize");
  registry.Add<MapTriggerHandler>("MapTriggerHandler");
  registry.Add<NPCAnimator>("NPCAnimator");
  registry.Add<NPCMoveController>("NPCMoveController");
  registry.Add<RoleAnimator>("RoleAnimator");
  registry.Add<RoleMoveController>("RoleMoveController");
}

}  // namespace kiru
