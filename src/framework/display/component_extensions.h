#pragma once

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace kiru::ComponentExtensions {

// Empty when the component's node has no rectangle.
inline Ref<UiRect> rectTransform(const Component& component) { return component.GetNode().Get<UiRect>(); }

// From the range `from1` to `to1` into the range `from2` to `to2`, unclamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return Lerp(from2, to2, (value - from1) / (to1 - from1));
}

}  // namespace kiru::ComponentExtensions
