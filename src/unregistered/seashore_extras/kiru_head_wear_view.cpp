/*
 * Gives the hat's picture its place in the drawing order.
 */
#include "unregistered/seashore_extras/kiru_head_wear_view.h"

#include "engine/render/sprite_renderer.h"

namespace kiru {

void KiruHeadWearView::SetUp() {
  AbsKiruView::SetUp();
  PutOnKiruObjLayer();
  if (const Ref<Node> picture = TrsKiru()->Find("clothes")) spClothes = picture->Get<SpriteRenderer>();
}

void KiruHeadWearView::ReOrder(int baseOrder, bool ifSaveOrder) {
  int order = baseOrder + 1;
  // For a baseOrder of 10 the picture gets 12 and the saved range is 11 to 12; without a picture
  // it is 11 to 11.
  if (spClothes) spClothes->SetSortingOrder(++order);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

}  // namespace kiru
