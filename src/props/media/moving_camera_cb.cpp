/*
 * Builds one draggable item for each child of "target" and numbers the draw order by their
 * heights. Nodes outside "target" are numbered in tree order, each before its children.
 */
#include "props/media/moving_camera_cb.h"

#include <algorithm>

#include "framework/util/extensions.h"
#include "interact/model/render_order.h"

namespace kiru {

void MovingCamera_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  target = TrsKiru()->Require("target");
  std::vector<float> sizes;
  for (int item = 0; item < target->ChildCount(); ++item)
    sizes.push_back(Extensions::ParseFloat(RowText(item)));
  items_ = Create<RangedDragItems>(*this, std::move(sizes));
}

void MovingCamera_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  const int last = NumberSubtree(*TrsKiru(), baseOrder);
  if (ifSaveOrder) SetRenderOrder({baseOrder, last});
}

int MovingCamera_CB::NumberSubtree(const Node& node, int order) const {
  if (target == &node) {
    std::vector<const DragItem*> items;
    for (const DragItem& item : items_->Targets()) items.push_back(&item);
    // Highest first: of items at heights 5 and 3, the one at 5 gets the lower order and is drawn
    // behind. Equal heights keep their list order.
    std::ranges::stable_sort(items, std::greater{}, &DragItem::Height);
    for (const DragItem* item : items) order = item->Reorder(order);
    return order;
  }
  order = NumberRenderers(node, order);
  for (const Ref<Node>& child : node.Children()) order = NumberSubtree(*child, order);
  return order;
}

}  // namespace kiru
