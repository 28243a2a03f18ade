/*
 * Gives the things on the map their common start, sorting and collision routing. SetUp builds the
 * view before it starts to listen, so a touch always finds something to animate. The collision
 * event goes to every listening object, and the one whose Index matches reacts.
 */
#include "shell/map/map_object.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "framework/events/game_event_dispatcher.h"
#include "shell/map/bigmap_manager.h"

namespace kiru {

MapUnitView::MapUnitView(const Node& node) : TriggerCollider(node.Get<Collider>()) {}

MapObject::MapObject(Node& node) : Index(MapIndex::CreateNew()), NodeRoot(node) {}

void MapObject::SetUp() {
  InitView();
  AddEvent();
}

void MapObject::Reorder(int baseOrder) {
  // Needs the View, so SetUp must come first. The view's own numbering starts MAPUNIT_START_ORDER
  // above the base, and what it returns becomes maxOrder.
  mapOrder = {baseOrder + 1, View->Reorder(baseOrder + BigmapManager::MAPUNIT_START_ORDER)};
}

void MapObject::AddEvent() {
  Events().AddEventListener<BXGGameEvent::MAP_PLAYER_COLLIDE_OTHER_OBJ>(this,
                                                                        &MapObject::PlayerCollideHandle);
}

void MapObject::RemoveEvent() {
  Events().RemoveEventListener<BXGGameEvent::MAP_PLAYER_COLLIDE_OTHER_OBJ>(this,
                                                                           &MapObject::PlayerCollideHandle);
}

void MapObject::PlayerCollideHandle(MapIndex touched) {
  if (touched == Index) OnCollideWithPlayer();
}

}  // namespace kiru
