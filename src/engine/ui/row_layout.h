#pragma once

#include "engine/core/active_list.h"
#include "engine/ui/axis.h"
#include "engine/ui/with_rect.h"

namespace kiru {

// Lines up its node's active children that have a rectangle, left to right or top to bottom, in the middle of
// its own. They keep their sizes, and their scales are left out of account.
class RowLayout final : public WithRect<Component> {
 public:
  // Happens by itself before each drawing. Rows among the children are arranged first.
  void Arrange();
  // For the engine.
  static void ArrangeAll();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float spacing_ = 0;
  float padding_ = 0;  // At either end, when it fits.
  bool fits_ = false;  // Its own length follows the children's.
  UiAxis axis_ = kAlongX;
  ListSlot slot_;
};

}  // namespace kiru
