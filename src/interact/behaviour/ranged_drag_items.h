#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "interact/model/kiru_unit.h"

namespace kiru {

class Animator;

// How an item's sprites are numbered: each once, depth first, or by the shared walk of the node tree, which
// meets every node below the item's root twice, so that a sprite below the root keeps the second number.
enum class ItemNumbering { EachOnce, SharedWalk };

// One child of "target". It needs a collider; its child "flash", an animator, is optional.
struct DragItem {
  void SetFlashing(bool flashing) const;
  // Numbers its sprites from the one after `baseOrder`, and gives the last number used.
  int Reorder(int baseOrder) const;
  float Height() const { return Root->Position().y; }
  // The corners of the range, where they stood when first asked for.
  const std::vector<Vec2>& Range() const;

  Ref<Node> Root;
  // The unit's root, from which an item is pulled along towards the finger.
  Ref<Node> Parent;
  Ref<Collider> collider;
  Ref<Animator> animator;
  // As its unit's row gives it, or 0; it steers nothing.
  float itemsize = 0;
  // The corners' nodes, which all items of the unit share.
  const std::vector<Ref<Node>>* originRange = nullptr;
  mutable std::optional<std::vector<Vec2>> _range;
  ItemNumbering numbering = ItemNumbering::EachOnce;
};

// The parts of a fixed unit that a finger can wheel about, such as television cameras. They are the children
// of its "target", and keep within the convex area whose corners, anticlockwise, are the children of its
// "range". The one being dragged flashes and is drawn above the whole venue.
class RangedDragItems : public Object {
 public:
  // `unit` is the link whose ReOrder puts a released item back in its place. The sizes go to the items in
  // child order.
  explicit RangedDragItems(IKiruUnit& unit, std::vector<float> itemSizes = {},
                           ItemNumbering numbering = ItemNumbering::EachOnce)
      : unit_(unit), itemSizes_(std::move(itemSizes)), numbering_(numbering) {}

  const std::vector<DragItem>& Targets() const { return targets_; }
  // Null for any other collider.
  const DragItem* ItemOf(Ref<Collider> collider) const;

 private:
  void SetUp() override;
  void OnSceneLoadedHandle(int sceneId);
  void OnBeginDrag(KiruGesture& gesture);
  void OnDragging(KiruGesture& gesture);
  void OnEndDrag(KiruGesture& gesture);
  bool IsOwnDrag(const KiruGesture& gesture) const;
  void TryMoveItem(Vec2 screenPos) const;

  IKiruUnit& unit_;
  std::vector<float> itemSizes_;
  ItemNumbering numbering_;
  std::vector<DragItem> targets_;
  std::vector<Ref<Node>> RangeNodes;
  // In the world, as it was when the venue was first shown.
  std::vector<Vec2> rangePolygon;
  const DragItem* CurDragItem = nullptr;
};

}  // namespace kiru
