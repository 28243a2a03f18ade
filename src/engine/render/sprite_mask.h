#pragma once

#include <limits>

#include "engine/core/active_list.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace kiru {

class Sprite;

// The shape of a sprite's ink, by which renderers that ask for it (see MaskInteraction) are cut. It reaches
// the sorting orders above its back order, up to and including its front order; by default, all. It is not
// drawn.
class SpriteMask final : public Component, public DrawingPart {
 public:
  Ref<Sprite> GetSprite() const override { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) { sprite_ = sprite; }

  int BackSortingOrder() const { return back_; }
  void SetBackSortingOrder(int order) { back_ = order; }
  int FrontSortingOrder() const { return front_; }
  void SetFrontSortingOrder(int order) { front_ = order; }
  bool Reaches(int order) const { return back_ < order && order <= front_; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  ListSlot slot_;
  Ref<Sprite> sprite_;
  int back_ = std::numeric_limits<int>::min();
  int front_ = std::numeric_limits<int>::max();
};

}  // namespace kiru
