/*
 * Declares short free functions that fetch a component from a node, plus a template that adds the
 * component when it is absent.
 */
#pragma once

#include "engine/scene/node.h"

namespace kiru {

// Declaring the types is enough to name them in a Ref, but a caller that uses a member of the
// result must include that type's own header.
class Animator;
class BaseAdapter;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class Control;
class EmptyGraphic;
class Graphic;
class Image;
class RawImage;
class ScrollView;
class SpriteRenderer;
class Text;
class Toggle;
class UIToggle;
class UiRect;

namespace Extensions {

// Short for node.Get<T>(): empty when the node has no such component.
Ref<Animator> animator(const Node& node);
Ref<Collider> c2d(const Node& node);
Ref<SpriteRenderer> sp(const Node& node);
Ref<UiRect> rtransform(const Node& node);
Ref<Canvas> canvas(const Node& node);
Ref<CanvasGroup> canvasGroup(const Node& node);
Ref<Graphic> maskableGraphic(const Node& node);
Ref<Text> text(const Node& node);
Ref<Image> image(const Node& node);
Ref<RawImage> rawImage(const Node& node);
Ref<EmptyGraphic> eGraphic(const Node& node);
Ref<Control> selectable(const Node& node);
Ref<Button> button(const Node& node);
Ref<Toggle> toggle(const Node& node);
Ref<UIToggle> uitoggle(const Node& node);
Ref<ScrollView> scrollRect(const Node& node);
Ref<BaseAdapter> baseadapter(const Node& node);

// The constraint needs T to be a complete type, so the declarations above do not suffice for it.
template <std::derived_from<Component> T>
Ref<T> AddOrGetComponent(Node& node) {
  return node.GetOrAdd<T>();
}

Ref<Camera> MainCamera();

}  // namespace Extensions
}  // namespace kiru
