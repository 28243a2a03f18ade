/*
 * Runs a floor whose cameras react to taps and share one drawing order with the units held there.
 * Init creates the RangedDragItems, which selection, taps and drawing then consult, so it has to
 * run before them. The cameras are numbered along with the held units, when the walk reaches the
 * hold root.
 */
#include "holders/media/kiru_holder_camera_move.h"

#include <algorithm>

#include "interact/touch_router.h"

namespace kiru {
namespace {

constexpr float kFlashSeconds = 2;

// A camera or a held unit.
struct SorterItem {
  // Set for a camera and null for a held unit, which is how ReOrderHoldedUnits tells them apart.
  const DragItem* dragitem;
  Ref<IKiruUnit> unit;
  float sortCond;
};

Routine FlashRoutine(DragItem item) {
  item.SetFlashing(true);
  co_await Seconds{kFlashSeconds};
  item.SetFlashing(false);
}

}  // namespace

void KiruHolderCameraMove::Init() {
  KiruHolderNormal::Init();
  range = TrsKiru()->Require("range");
  items_ = Create<RangedDragItems>(*this, std::vector<float>{}, ItemNumbering::SharedWalk);
}

void KiruHolderCameraMove::AddEvent() {
  KiruHolderNormal::AddEvent();
  Touches().ClickEvent.Add(this, &KiruHolderCameraMove::OnClickHandle);
}

bool KiruHolderCameraMove::CanBeSelected(const UnitHit& hit, const UnitHits&) const {
  return items_->ItemOf(hit.hit.collider) != nullptr;
}

void KiruHolderCameraMove::OnClickHandle(KiruGesture& gesture) {
  const DragItem* item = IsFirstHit(gesture) ? items_->ItemOf(gesture.FirstCollider) : nullptr;
  if (!item || !item->animator) return;
  ClickRoutine.Stop();
  ClickRoutine = StartRoutine(*this, FlashRoutine(*item));
}

bool KiruHolderCameraMove::ReorderTraverseFilterCondition(const Node& node) const {
  return KiruHolderNormal::ReorderTraverseFilterCondition(node) || range == &node;
}

int KiruHolderCameraMove::ReOrderHoldedUnits(int baseOrder) {
  std::vector<SorterItem> sorted;
  for (const DragItem& item : items_->Targets()) sorted.push_back({&item, {}, item.Height()});
  for (const auto& [index, unit] : ContainedUnits()) {
    sorted.push_back({nullptr, unit, unit->TrsSortRoot()->Position().y});
  }
  // Highest first: heights 1, 3 and 2 become 3, 2, 1, so the lowest gets the largest order and is
  // drawn in front. At equal height the stable sort keeps cameras, added first, behind units.
  std::ranges::stable_sort(sorted, std::greater{}, &SorterItem::sortCond);

  int order = baseOrder;
  for (const SorterItem& entry : sorted) {
    if (entry.dragitem) {
      order = entry.dragitem->Reorder(order);
    } else {
      // Passes true because the next line reads the upper end from the range that this call saves.
      entry.unit->ReOrder(order, true);
      order = entry.unit->RenderOrder().OrderMax;
    }
  }
  return order;
}

}  // namespace kiru
