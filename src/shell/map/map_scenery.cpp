/*
 * Passes sorting orders on to the armature, the sprite or the group of renderers that a piece of
 * scenery is drawn with. Each view looks these up once, when it is made.
 */
#include "shell/map/map_scenery.h"

#include "engine/anim/armature.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "shell/map/bigmap_manager.h"

namespace kiru {

MapDBView::MapDBView(const Node& node) : MapUnitView(node), dbData(node.Require<Armature>()) {}

int MapDBView::Reorder(int baseOrder) {
  dbData->SetSortingOrder(baseOrder);
  return baseOrder;
}

MapSpriteView::MapSpriteView(const Node& node)
    : MapUnitView(node), spTarget(node.Require<SpriteRenderer>()) {}

int MapSpriteView::Reorder(int baseOrder) {
  spTarget->SetSortingOrder(baseOrder);
  return baseOrder;
}

MapCoverView::MapCoverView(const Node& node)
    : MapUnitView(node), renders(node.GetAllInChildren<Renderer>()) {}

int MapCoverView::Reorder(int baseOrder) {
  // A cover leaves the base order out of its drawing, but still returns it, so its fixed top order
  // does not end up in the object's maxOrder.
  for (const Ref<Renderer>& renderer : renders) renderer->SetSortingOrder(BigmapManager::MAX_SCENE_ORDER);
  return baseOrder;
}

}  // namespace kiru
