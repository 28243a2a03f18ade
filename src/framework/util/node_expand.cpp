/*
 * Implements the setters and lookups that are not templates. The setters change the node and
 * return the same handle for chaining; they use it untested, so it must not be empty. The
 * rectangle lookups find a node first and then ask it for its UiRect, so an empty result can mean
 * that either is missing.
 */
#include "framework/util/node_expand.h"

#include "engine/core/log.h"
#include "engine/ui/ui_rect.h"

namespace kiru {

Ref<Node> NodeExpand::SetPos(Ref<Node> node, Vec3 position) {
  node->SetPosition(position);
  return node;
}

Ref<Node> NodeExpand::SetLocalPos(Ref<Node> node, Vec3 position) {
  node->SetLocalPosition(position);
  return node;
}

Ref<Node> NodeExpand::SetScale(Ref<Node> node, Vec3 scale) {
  node->SetLocalScale(scale);
  return node;
}

Ref<Node> NodeExpand::SetParent(Ref<Node> node, Ref<Node> parent) {
  node->SetParent(parent);
  return node;
}

Ref<Node> NodeExpand::Hide(Ref<Node> node) {
  node->SetActive(false);
  return node;
}

Ref<Node> NodeExpand::Show(Ref<Node> node) {
  node->SetActive(true);
  return node;
}

bool TranformExpand::IsParent(Ref<Node> node, Ref<Node> candidate) {
  // Testing from the parent upwards keeps a node from counting as its own parent. An empty
  // candidate or a node without a parent gives false before anything is dereferenced.
  return candidate && node->Parent() && node->Parent()->IsUnder(*candidate);
}

Ref<Node> ComponentExpand::GetChild(Ref<Component> component, int index) {
  const Node& node = component->GetNode();
  if (index >= 0 && index < node.ChildCount()) return node.Child(index);
  Log("{0}超出索引!!!{1}子物体个数为{2}!", node.Name(), node.Name(), node.ChildCount());
  return nullptr;
}

Ref<UiRect> RectTranformExpand::FindChildByjx(Ref<UiRect> rect, std::string_view path) {
  const Ref<Node> child = rect->GetNode().Find(path);
  return child ? child->Get<UiRect>() : nullptr;
}

Ref<UiRect> RectTranformExpand::GetChildByjx(Ref<UiRect> rect, int index) {
  // A bad index is logged by ComponentExpand::GetChild; a child without a UiRect gives an empty
  // handle with no log line.
  const Ref<Node> child = ComponentExpand::GetChild(rect, index);
  return child ? child->Get<UiRect>() : nullptr;
}

}  // namespace kiru
