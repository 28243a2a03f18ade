/*
 * Lets the sprite and armature views collect their drawables once at set-up and renumber that
 * stored list later, so a drawable added afterwards is not reached by ReOrder.
 */
#include "interact/views/plain_views.h"

#include "engine/anim/armature.h"
#include "engine/render/sprite_renderer.h"

namespace kiru {
namespace {

// The first drawable gets baseOrder + 2, and the returned range starts one below it: base 10 with
// three drawables gives 12, 13 and 14 and returns {11, 14}; an empty list returns {11, 11}.
template <class Drawable>
KiruRenderOrder NumberInTurn(const std::vector<Ref<Drawable>>& drawables, int baseOrder) {
  int order = baseOrder + 1;
  for (const Ref<Drawable>& drawable : drawables) drawable->SetSortingOrder(++order);
  return {baseOrder + 1, order};
}

}  // namespace

void KiruSpritesView::SetUp() {
  AbsKiruView::SetUp();
  Sprites = TrsKiru()->GetAllInChildren<SpriteRenderer>(Include::Inactive);
  ifLoaded = true;
}

void KiruSpritesView::ReOrder(int baseOrder, bool ifSaveOrder) {
  const KiruRenderOrder used = NumberInTurn(Sprites, baseOrder);
  if (ifSaveOrder) SetRenderOrder(used);
}

void KiruCustomView::SetUp() {
  AbsKiruView::SetUp();
  PutOnKiruObjLayer();
}

void SkeletonView::SetUp() {
  AbsKiruView::SetUp();
  PutOnKiruObjLayer();
  Armatures = TrsKiru()->GetAllInChildren<Armature>();
  ifLoaded = true;
}

void SkeletonView::ReOrder(int baseOrder, bool ifSaveOrder) {
  const KiruRenderOrder used = NumberInTurn(Armatures, baseOrder);
  if (ifSaveOrder) SetRenderOrder(used);
}

}  // namespace kiru
