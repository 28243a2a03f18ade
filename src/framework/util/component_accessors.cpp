/*
 * Each accessor asks the node for one component type and hands back the resulting Ref, so callers
 * can write a short name instead of a template call. The engine headers are included here because
 * the accessors' own header just declares the types.
 */
#include "framework/util/component_accessors.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/ui/base_adapter.h"
#include "framework/ui/empty_graphic.h"
#include "framework/ui/ui_toggle.h"

namespace kiru::Extensions {

Ref<Animator> animator(const Node& node) { return node.Get<Animator>(); }
Ref<Collider> c2d(const Node& node) { return node.Get<Collider>(); }
Ref<SpriteRenderer> sp(const Node& node) { return node.Get<SpriteRenderer>(); }
Ref<UiRect> rtransform(const Node& node) { return node.Get<UiRect>(); }
Ref<Canvas> canvas(const Node& node) { return node.Get<Canvas>(); }
Ref<CanvasGroup> canvasGroup(const Node& node) { return node.Get<CanvasGroup>(); }
// Asks for the Graphic base type, from which EmptyGraphic derives; eGraphic asks for that class
// itself.
Ref<Graphic> maskableGraphic(const Node& node) { return node.Get<Graphic>(); }
Ref<Text> text(const Node& node) { return node.Get<Text>(); }
Ref<Image> image(const Node& node) { return node.Get<Image>(); }
Ref<RawImage> rawImage(const Node& node) { return node.Get<RawImage>(); }
Ref<EmptyGraphic> eGraphic(const Node& node) { return node.Get<EmptyGraphic>(); }
Ref<Control> selectable(const Node& node) { return node.Get<Control>(); }
Ref<Button> button(const Node& node) { return node.Get<Button>(); }
Ref<Toggle> toggle(const Node& node) { return node.Get<Toggle>(); }
// UIToggle adds onValueTrue and onValueFalse to Toggle, so code that needs a signal for one
// direction must use this and not toggle.
Ref<UIToggle> uitoggle(const Node& node) { return node.Get<UIToggle>(); }
Ref<ScrollView> scrollRect(const Node& node) { return node.Get<ScrollView>(); }
Ref<BaseAdapter> baseadapter(const Node& node) { return node.Get<BaseAdapter>(); }

// Takes no node, and the result can be empty: MyButton_Game tests the same call before it uses the
// camera.
Ref<Camera> MainCamera() { return Camera::Main(); }

}  // namespace kiru::Extensions
