/*
 * Lets the children of a unit's "target" node be dragged, within a polygon whose corners are the
 * children of "range". SetUp builds the items and subscribes, and the polygon is filled once the
 * unit's venue has loaded. A drag start picks the item under the finger, and later events count
 * only for the same finger and unit. CurDragItem is set from the start of a drag to its end, and
 * both IsOwnDrag and TryMoveItem depend on it.
 */
#include "interact/behaviour/ranged_drag_items.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/util/extensions.h"
#include "interact/kiru_interact_manager.h"
#include "interact/scene_camera.h"
#include "interact/segment_geometry.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

constexpr std::string_view IDLE_ANIM_NAME = "idle";
constexpr std::string_view FLASH_ANIM_NAME = "flash";

}  // namespace

void DragItem::SetFlashing(bool flashing) const {
  if (animator) animator->SetTrigger(flashing ? FLASH_ANIM_NAME : IDLE_ANIM_NAME);
}

const std::vector<Vec2>& DragItem::Range() const {
  // Filled at the first call and kept, so corners that move later are not followed.
  if (!_range) {
    _range.emplace();
    for (const Ref<Node>& corner : *originRange) _range->emplace_back(corner->Position());
  }
  return *_range;
}

// The order is raised before each use: from 10, three sprites numbered once get 11, 12 and 13, and
// 13 is returned. Without sprites baseOrder comes back unchanged.
int DragItem::Reorder(int baseOrder) const {
  if (numbering == ItemNumbering::EachOnce) {
    for (const auto& sprite : Root->GetAllInChildren<SpriteRenderer>(Include::Inactive)) {
      sprite->SetSortingOrder(++baseOrder);
    }
  } else {
    Extensions::TraverseChildrenToDo(Root, [&](Node& node) {
      if (const Ref<SpriteRenderer> sprite = node.Get<SpriteRenderer>()) sprite->SetSortingOrder(++baseOrder);
    });
  }
  return baseOrder;
}

void RangedDragItems::SetUp() {
  RangeNodes = unit_.TrsKiru()->Require("range")->Children();
  for (const Ref<Node>& item : unit_.TrsKiru()->Require("target")->Children()) {
    const Ref<Node> flash = item->Find("flash");
    // Taken before the item is added, so it is the item's own index. Sizes match the children by
    // position, and a child beyond the end of the list gets 0.
    const size_t index = targets_.size();
    targets_.push_back({.Root = item,
                        .Parent = unit_.TrsKiru(),
                        .collider = item->GetInChildren<Collider>(Include::Inactive),
                        .animator = flash ? flash->Get<Animator>() : nullptr,
                        .itemsize = index < itemSizes_.size() ? itemSizes_[index] : 0,
                        .originRange = &RangeNodes,
                        .numbering = numbering_});
    targets_.back().SetFlashing(false);
  }
  Touches().DragStartEvent.Add(this, &RangedDragItems::OnBeginDrag);
  Touches().DraggingEvent.Add(this, &RangedDragItems::OnDragging);
  Touches().DragEndEvent.Add(this, &RangedDragItems::OnEndDrag);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &RangedDragItems::OnSceneLoadedHandle);
}

const DragItem* RangedDragItems::ItemOf(Ref<Collider> collider) const {
  const auto found =
      std::ranges::find_if(targets_, [&](const DragItem& item) { return item.collider == collider; });
  // Points into targets_, which grows only in SetUp, before the drag listeners are added; adding
  // items later could leave CurDragItem dangling.
  return found == targets_.end() ? nullptr : &*found;
}

void RangedDragItems::OnSceneLoadedHandle(int sceneId) {
  // A polygon that is already filled is kept, so showing the venue again does not add the corners
  // twice.
  if (!rangePolygon.empty() || !unit_.UnitInScene() || unit_.UnitInScene()->SceneId() != sceneId) return;
  for (const Ref<Node>& corner : RangeNodes) rangePolygon.emplace_back(corner->Position());
}

void RangedDragItems::OnBeginDrag(KiruGesture& gesture) {
  if (gesture.FirstUnit() != unit_.UnitIndex()) return;
  // IsOwnDrag compares later events with this finger, so a second finger cannot move the item.
  unit_.SetLatestGestureFingerIndex(gesture.FingerIndex);
  const DragItem* item = ItemOf(gesture.FirstCollider);
  if (!item) return;
  // Must be set before TryMoveItem, which reads it.
  CurDragItem = item;
  TryMoveItem(gesture.ScreenPos);
  // Lifts the item above everything in the scene. With an OrderMax of 40 this passes 41, and the
  // first sprite gets 42.
  item->Reorder(CurScene().RenderOrder().OrderMax + 1);
  item->SetFlashing(true);
}

void RangedDragItems::OnDragging(KiruGesture& gesture) {
  if (IsOwnDrag(gesture)) TryMoveItem(gesture.ScreenPos);
}

void RangedDragItems::OnEndDrag(KiruGesture& gesture) {
  if (!IsOwnDrag(gesture)) return;
  TryMoveItem(gesture.ScreenPos);
  // The item is cleared and stops flashing in one step, after the last move, which still needed
  // it.
  std::exchange(CurDragItem, nullptr)->SetFlashing(false);
  // Ordering the whole unit again from its own lowest order brings the item down from above the
  // scene.
  unit_.ReOrder(unit_.RenderOrder().OrderMin, false);
}

bool RangedDragItems::IsOwnDrag(const KiruGesture& gesture) const {
  return CurDragItem && gesture.FingerIndex == unit_.LatestGestureFingerIndex() &&
         gesture.FirstUnit() == unit_.UnitIndex();
}

void RangedDragItems::TryMoveItem(Vec2 screenPos) const {
  const Vec2 finger = SceneCam().KiruCam()->ScreenToWorld(screenPos);
  const Vec2 anchor = CurDragItem->Parent->Position();
  Node& item = *CurDragItem->Root;
  // Without a point from the search, the item goes to the finger itself.
  item.SetXY(KiruInteractUtils::LastPointInside(anchor, finger, rangePolygon).value_or(finger));
  // The local position is read back after the move, so x and y stay and only the depth under the
  // parent becomes 0.
  item.SetLocalPosition({Vec2(item.LocalPosition()), 0});
}

}  // namespace kiru
