/*
 * Loads the pictures and renderers of loose clothes and hats, and numbers them for drawing. SetUp
 * collects them once, and the later lookups and reorderings work on those stored lists. A hat can
 * be numbered as a whole, or group by group so that its wearer's head fits in between.
 */
#include "roles/views/wearable_views.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"
#include "interact/kiru_interact_utils.h"

namespace kiru {
namespace {

constexpr std::string_view FORE_NODE_NAME = "fore";
constexpr std::string_view BACK_NODE_NAME = "back";

// With baseOrder 10, three renderers get 12, 13 and 14, and 14 is returned. An empty group returns
// 11, so the caller can go on counting either way.
int NumberGroup(const std::vector<Ref<Renderer>>& group, int baseOrder) {
  int order = baseOrder + 1;
  for (const Ref<Renderer>& renderer : group) renderer->SetSortingOrder(++order);
  return order;
}

}  // namespace

// ClothesCfg is a reference to the table's row, which therefore has to outlive the view.
KiruClothesView::KiruClothesView(Ref<Node> sceneRoot, const kiruAssetItem& asset)
    : AbsKiruView(sceneRoot, asset), ClothesCfg(RequireRow(Tables().p_kiruClothes, asset.clothesId)) {}

void KiruClothesView::SetUp() {
  AbsKiruView::SetUp();
  PutOnKiruObjLayer();
  // The picture node is optional, and ReOrder copes without it.
  if (const Ref<Node> picture = TrsKiru()->Find("clothes")) spClothes = picture->Get<SpriteRenderer>();
  ClothesSprites = AssetbundleModule::LoadAll<Sprite>(ClothesCfg.clothesResPath);
}

Ref<Sprite> KiruClothesView::LoadSpriteFromArray(std::string_view name) const {
  const auto named =
      std::ranges::find(ClothesSprites, name, [](const Ref<Sprite>& sprite) { return sprite->Name(); });
  return named == ClothesSprites.end() ? Ref<Sprite>{} : *named;
}

void KiruClothesView::ReOrder(int baseOrder, bool ifSaveOrder) {
  // With baseOrder 10 the picture gets 12 and the range is 11 to 12; without a picture it is 11 to
  // 11.
  int order = baseOrder + 1;
  if (spClothes) spClothes->SetSortingOrder(++order);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

void KiruHeadwearForeBackView::SetUp() {
  AbsKiruView::SetUp();
  PutOnKiruObjLayer();
  ForeNode = TrsKiru()->Find(FORE_NODE_NAME);
  BackNode = TrsKiru()->Find(BACK_NODE_NAME);
  // Renderers added under the node after this are not numbered.
  if (ForeNode) foreRenderers_ = ForeNode->GetAllInChildren<Renderer>(Include::Inactive);
  if (BackNode) backRenderers_ = BackNode->GetAllInChildren<Renderer>(Include::Inactive);
}

int KiruHeadwearForeBackView::BackReorder(int baseOrder) { return NumberGroup(backRenderers_, baseOrder); }

int KiruHeadwearForeBackView::ForeReorder(int baseOrder) { return NumberGroup(foreRenderers_, baseOrder); }

void KiruHeadwearForeBackView::ReOrder(int baseOrder, bool ifSaveOrder) {
  // The back group is numbered first, so the fore group lies above it. With baseOrder 10, two back
  // renderers get 13 and 14, and one fore renderer gets 16.
  const int order = ForeReorder(BackReorder(baseOrder + 1));
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, order});
}

}  // namespace kiru
