#pragma once

#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "interact/behaviour/ranged_drag_items.h"

namespace kiru {

// Cameras that the child slides about within a fixed area. The higher one is drawn behind the lower.
// Row: relatedStrVals the size of each camera, in the order of the children of "target".
class MovingCamera_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void ReOrder(int baseOrder, bool ifSaveOrder) override;

  const std::vector<DragItem>& Targets() const { return items_->Targets(); }

 protected:
  void SetUp() override;

 private:
  int NumberSubtree(const Node& node, int order) const;

  Ref<Node> target;
  Owned<RangedDragItems> items_;
};

}  // namespace kiru
