/*
 * Finds the drawer through the HUD's panel, and puts a role's whole node tree on the layers of the
 * place where it is drawn. DrawOverDrawer and DrawInScene share one walk and differ in the layers
 * that they pass to it.
 */
#include "roles/role_drawer.h"

#include "framework/panels/gui_module.h"
#include "framework/panels/ui_base.h"
#include "interact/model/kiru_view.h"
#include "interact/model/render_order.h"

namespace kiru {
namespace {

void MoveToLayers(Node& root, Layer layer, SortingLayer sortingLayer) {
  // Inactive nodes are walked too, so that a part hidden now is already on the right layers when
  // it is switched on.
  root.ForEachInSubtree(Include::Inactive, [&](Node& node) {
    node.SetLayer(layer);
    for (const Ref<Sorted>& sorted : node.GetAll<Sorted>()) sorted->SetSortingLayer(sortingLayer);
  });
}

}  // namespace

Ref<IRoleDrawer> FindRoleDrawer() {
  return Gui().GetExistedPanel<UIBase>(UIPanelID::KiruInteract).As<IRoleDrawer>();
}

Layer UILayer() { return Layer::Named("UI"); }

void DrawOverDrawer(Node& root) {
  MoveToLayers(root, UILayer(), SortingLayer::Named(KIRUROLE_LAYER_NAME));
  SetSpriteMaskInteraction(root, MaskInteraction::None);
}

void DrawInScene(Node& root) {
  MoveToLayers(root, AbsKiruView::KiruObjLayer(), SortingLayer::Named(KIRUROLE_SORTINGLAYER_INSCENE_NAME));
}

}  // namespace kiru
