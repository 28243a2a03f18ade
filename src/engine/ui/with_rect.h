#pragma once

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace kiru {

// A component that works on its node's rectangle, and brings one if the node has none.
template <class Base>
class WithRect : public Base {
 public:
  UiRect& GetRect() const {
    if (!rect_) rect_ = this->GetNode().template GetOrAdd<UiRect>();
    return *rect_;
  }

 protected:
  // Overrides of these two call their base first.
  void OnLoaded() override {
    Base::OnLoaded();
    GetRect();
  }
  void SetUp() override {
    Base::SetUp();
    GetRect();
  }

 private:
  mutable Ref<UiRect> rect_;
};

}  // namespace kiru
