/*
 * Makes a view's node tree from its asset, destroys it along with the view, and sets the tree's
 * layer, mask state and drawing order. DefaultReorder walks the tree with one running number, so
 * later nodes are drawn above earlier ones.
 */
#include "interact/model/kiru_view.h"

#include "engine/render/sprite_mask.h"
#include "engine/scene/template.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/util/extensions.h"
#include "interact/model/render_order.h"

namespace kiru {

Layer AbsKiruView::KiruObjLayer() { return Layer::Named("KiruObj"); }

void AbsKiruView::SetUp() {
  root_ = Instantiate(asset_.assetPath, sceneRoot_);
  // Comes after the root is made, because the listeners use it.
  AddEvent();
}

void AbsKiruView::OnDestroy() { Extensions::DestroyObj(root_); }

void AbsKiruView::AddEvent() {
  Events().AddEventListener<EGameEvent::CHANGE_VIEW_UNDER_SPRITE_MASK>(this, [this](Ref<IKiruView> view) {
    // The event reaches every view, so each one acts only on its own handle.
    if (view == this) SetSpriteMaskInteraction(*root_, MaskInteraction::Inside);
  });
  Events().AddEventListener<EGameEvent::RESET_VIEW_NORMAL_MASK_STATE>(this, [this](Ref<IKiruView> view) {
    if (view == this) SetSpriteMaskInteraction(*root_, MaskInteraction::None);
  });
}

void AbsKiruView::DefaultReorder(int baseOrder, bool ifSaveOrder) {
  // With base 4 the numbering starts at 5, and the saved range runs from 5 to the last number
  // reached.
  int order = baseOrder + 1;
  Extensions::TraverseChildrenToDo(
      root_,
      [&](Node& node) {
        order = NumberRenderers(node, order);
        if (const Ref<SpriteMask> mask = node.Get<SpriteMask>()) order = ReorderSpriteMaskRoot(*mask, order);
        if (const Ref<SortingGroup> group = node.Get<SortingGroup>()) group->SetSortingOrder(++order);
      },
      OrdersItsOwnSubtree);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

void AbsKiruView::PutOnKiruObjLayer() {
  // Inactive nodes are included, so that one shown later is already on the layer.
  root_->ForEachInSubtree(Include::Inactive, [layer = KiruObjLayer()](Node& node) { node.SetLayer(layer); });
}

}  // namespace kiru
