#pragma once

#include <string_view>
#include <vector>

#include "interact/model/kiru_view.h"

namespace kiru {

class Renderer;
class Sprite;
class SpriteRenderer;

// An outfit lying loose: one picture. It also carries the pictures that its wearer's limbs will show.
class KiruClothesView : public AbsKiruView {
 public:
  KiruClothesView(Ref<Node> sceneRoot, const kiruAssetItem& asset);

  // The first of ClothesSprites with exactly that name; empty when there is none.
  Ref<Sprite> LoadSpriteFromArray(std::string_view name) const;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

  const kiruClothesItem& ClothesCfg;
  std::vector<Ref<Sprite>> ClothesSprites;

 protected:
  void SetUp() override;

 private:
  Ref<SpriteRenderer> spClothes;
};

// A hat in two groups, either of which may be missing: its wearer's head is drawn between them.
class KiruHeadwearForeBackView : public AbsKiruView {
 public:
  using AbsKiruView::AbsKiruView;

  // Both give the last number used.
  virtual int BackReorder(int baseOrder);
  virtual int ForeReorder(int baseOrder);
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

  Ref<Node> ForeNode;
  Ref<Node> BackNode;

 protected:
  void SetUp() override;

 private:
  std::vector<Ref<Renderer>> foreRenderers_;
  std::vector<Ref<Renderer>> backRenderers_;
};

}  // namespace kiru
