#pragma once

#include "engine/core/tintable.h"
#include "engine/ui/with_rect.h"

namespace kiru {

// Fades or tints all that the canvas draws for its node and the nodes below.
class CanvasGroup final : public Component, public Tintable {
 public:
  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  // When false, pointers pass through the whole group.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  void Describe(Fields& fields) override;

 private:
  Color color_;
  bool blocksRaycasts_ = true;
};

// Of its node and the nodes below, only what lies within its rectangle is drawn and can be pressed.
class ClipMask final : public WithRect<Component> {};

}  // namespace kiru
