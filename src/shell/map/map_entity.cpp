/*
 * Layers a walker's shadow and figure from one base order, and lets an event move the avatar on
 * the map.
 */
#include "shell/map/map_entity.h"

#include "engine/anim/armature.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "framework/events/game_event_dispatcher.h"

namespace kiru {

MapRoleView::MapRoleView(const Node& node)
    : MapUnitView(node),
      AnimRole(node.Require<Armature>("role")),
      spShadow(node.Require<SpriteRenderer>("shadow")) {}

// Returns the highest order used. A base of 100 puts the shadow at 101 and the figure over it at
// 102.
int MapRoleView::Reorder(int baseOrder) {
  spShadow->SetSortingOrder(baseOrder + 1);
  AnimRole->SetSortingOrder(baseOrder + 2);
  return baseOrder + 2;
}

void MapEntityPlayer::AddEvent() {
  MapEntity::AddEvent();
  Events().AddEventListener<BXGGameEvent::RESET_BIGMAP_ROLE_HOUSE_POS>(
      this, &MapEntityPlayer::ResetPlayerBigmapPosHandle);
}

// Must undo what AddEvent adds, the base class's part included.
void MapEntityPlayer::RemoveEvent() {
  MapEntity::RemoveEvent();
  Events().RemoveEventListener<BXGGameEvent::RESET_BIGMAP_ROLE_HOUSE_POS>(
      this, &MapEntityPlayer::ResetPlayerBigmapPosHandle);
}

// The position is relative to the avatar's parent node, unlike the world points of the
// townspeople's routes.
void MapEntityPlayer::ResetPlayerBigmapPosHandle(Vec3 position) { NodeRoot->SetLocalPosition(position); }

}  // namespace kiru
