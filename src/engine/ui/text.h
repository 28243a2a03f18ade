#pragma once

#include <string>
#include <string_view>

#include "engine/render/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace kiru {

// Latin or Chinese writing, halfway up its rectangle. It may reach beyond the rectangle, and is no target
// unless it is made one.
class Text final : public Graphic {
 public:
  Text() { SetRaycastTarget(false); }

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  // In canvas units.
  void SetFontSize(float size) { style_.size = size; }
  void SetLetterSpacing(float spacing) { style_.letterSpacing = spacing; }
  const TextLayout& Layout() const;

  void Draw(Painter& painter, const Affine& toWorld) const override;
  void Describe(Fields& fields) override;

 private:
  std::string text_;
  TextStyle style_;
  Color outlineColor_{0, 0, 0, 1};
  bool wraps_ = false;  // At the rectangle's width.

  mutable TextLayout layout_;
  mutable std::optional<TextStyle> laidOutIn_;  // None when the text has changed since.
};

}  // namespace kiru
