#pragma once

#include "engine/core/tintable.h"
#include "engine/ui/with_rect.h"

namespace kiru {

class Painter;
struct Affine;

// Something in a canvas that fills its node's rectangle: it is drawn after its parent and its earlier
// siblings, and catches the pointers that come down on it.
class Graphic : public WithRect<Component>, public Tintable {
 public:
  Color GetColor() const final { return color_; }
  void SetColor(Color color) final { color_ = color; }

  // Pointers pass through a graphic that is no target.
  bool IsRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // For the canvas.
  virtual void Draw(Painter& painter, const Affine& toWorld) const = 0;
  virtual bool Covers(Vec2 localPoint) const { return GetRect().LocalRect().Contains(localPoint); }

  void Describe(Fields& fields) override;

 private:
  Color color_;
  bool raycastTarget_ = true;
};

}  // namespace kiru
