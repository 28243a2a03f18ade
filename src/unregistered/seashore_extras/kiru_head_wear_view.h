#pragma once

#include "interact/model/kiru_view.h"

namespace kiru {

class SpriteRenderer;

// A hat drawn as one picture, "clothes", with nothing of it behind its wearer's head.
class KiruHeadWearView final : public AbsKiruView {
 public:
  using AbsKiruView::AbsKiruView;

  void ReOrder(int baseOrder, bool ifSaveOrder) override;

  // Empty when the template has no "clothes".
  Ref<SpriteRenderer> SpClothes() const { return spClothes; }

 protected:
  void SetUp() override;

 private:
  Ref<SpriteRenderer> spClothes;
};

}  // namespace kiru
