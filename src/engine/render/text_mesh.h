#pragma once

#include <string>

#include "engine/core/tintable.h"
#include "engine/render/renderer.h"
#include "engine/render/text/text_layout.h"

namespace kiru {

// Text in the world, at 100 of its pixels to a unit. The node is halfway up it, and at its left edge, its
// middle or its right edge as the lines are aligned.
class TextMesh final : public Renderer, public Tintable {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  // Its alpha fades the outline too.
  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  void SetOutlineColor(Color color) { outlineColor_ = color; }

  Rect WorldBounds() const override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  const TextLayout& Layout() const;
  Affine LayoutToWorld() const;

  std::string text_;
  TextStyle style_;
  Color color_;
  Color outlineColor_{0, 0, 0, 1};
  mutable TextLayout layout_;
  mutable bool layoutStale_ = true;
};

}  // namespace kiru
