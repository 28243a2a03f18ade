#pragma once

#include <vector>

#include "interact/model/kiru_view.h"

namespace kiru {

class Armature;
class SpriteRenderer;

// Orders the template's sprites and nothing else.
class KiruSpritesView : public AbsKiruView {
 public:
  using AbsKiruView::AbsKiruView;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

  std::vector<Ref<SpriteRenderer>> Sprites;

 protected:
  void SetUp() override;
};

// Orders whatever is under its root at the time.
class KiruCustomView : public AbsKiruView {
 public:
  using AbsKiruView::AbsKiruView;

 protected:
  void SetUp() override;
};

// Orders the template's active armatures and nothing else.
class SkeletonView : public AbsKiruView {
 public:
  using AbsKiruView::AbsKiruView;
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

  std::vector<Ref<Armature>> Armatures;

 protected:
  void SetUp() override;
};

}  // namespace kiru
