/*
 * Offers the same small operations on nodes, components and UI rectangles, so that calls can be
 * chained whichever handle the caller holds. Component versions go through GetNode() and move,
 * scale or show the whole node, along with whatever else sits on it. Their setters are templates
 * so that a chain keeps the caller's own component type instead of falling back to Component.
 * Handles must not be empty except where a function is marked as passing over them.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// Chainable shorthands: every setter gives back the handle that it was given.
namespace kiru {

class UiRect;

namespace NodeExpand {

inline Vec3 GetPos(Ref<Node> node) { return node->Position(); }
inline Vec3 GetLocalPos(Ref<Node> node) { return node->LocalPosition(); }
Ref<Node> SetPos(Ref<Node> node, Vec3 position);
Ref<Node> SetLocalPos(Ref<Node> node, Vec3 position);
Ref<Node> SetScale(Ref<Node> node, Vec3 scale);
inline Ref<Node> SetScale(Ref<Node> node, float scale) { return SetScale(node, Vec3(scale)); }
Ref<Node> SetParent(Ref<Node> node, Ref<Node> parent);
Ref<Node> Hide(Ref<Node> node);
Ref<Node> Show(Ref<Node> node);

}  // namespace NodeExpand

namespace TranformExpand {

using NodeExpand::SetScale;

// Whether `candidate` is the node's parent, or any node above that.
bool IsParent(Ref<Node> node, Ref<Node> candidate);

// T appears only in the result, so the caller has to name it, as in AddComponent<T>(node).
template <class T>
Ref<T> AddComponent(Ref<Node> node) {
  return node->Add<T>();
}

// One level down only.
template <class T>
std::vector<Ref<T>> GetComponentsInChildrenByjx(Ref<Node> node) {
  std::vector<Ref<T>> found;
  for (const Ref<Node>& child : node->Children()) {
    // Get yields one handle per child, so a child adds at most one entry; children without a T are
    // skipped. The result follows the order of Children().
    if (const Ref<T> component = child->Get<T>()) found.push_back(component);
  }
  return found;
}

// One level up only.
template <class T>
Ref<T> GetComponentsInParentByjx(Ref<Node> node) {
  // Gives a single component despite the plural name, and an empty handle for a node without a
  // parent or a parent without a T.
  return node->Parent() ? node->Parent()->Get<T>() : nullptr;
}

}  // namespace TranformExpand

// The same for a component's node.
namespace ComponentExpand {

inline Vec3 GetPos(Ref<Component> component) { return component->GetNode().Position(); }
inline Vec3 GetLocalPos(Ref<Component> component) { return component->GetNode().LocalPosition(); }
// Empty for an index that names no child.
Ref<Node> GetChild(Ref<Component> component, int index);

// Passes over an empty handle.
template <class T>
Ref<T> SetPos(Ref<T> component, Vec3 position) {
  if (component) component->GetNode().SetPosition(position);
  return component;
}
// SetX, SetY and SetZ replace one world coordinate and write the others back: SetX with 5 turns
// (1, 2, 3) into (5, 2, 3). They read the old position before SetPos makes its test, so here the
// handle must not be empty.
template <class T>
Ref<T> SetX(Ref<T> component, float x) {
  const Vec3 old = GetPos(component);
  return SetPos(component, {x, old.y, old.z});
}
template <class T>
Ref<T> SetY(Ref<T> component, float y) {
  const Vec3 old = GetPos(component);
  return SetPos(component, {old.x, y, old.z});
}
template <class T>
Ref<T> SetZ(Ref<T> component, float z) {
  const Vec3 old = GetPos(component);
  return SetPos(component, {old.x, old.y, z});
}

// Relative to the parent node, unlike SetPos, and without that function's test for an empty
// handle.
template <class T>
Ref<T> SetlocalPos(Ref<T> component, Vec3 position) {
  component->GetNode().SetLocalPosition(position);
  return component;
}
// Reads and writes the local position, so x and z keep their values relative to the parent. Mixing
// in the world position from GetPos would shift the node under a parent that is not at the origin.
template <class T>
Ref<T> SetLocalY(Ref<T> component, float y) {
  const Vec3 old = GetLocalPos(component);
  return SetlocalPos(component, {old.x, y, old.z});
}
template <class T>
Ref<T> SetLocalZ(Ref<T> component, float z) {
  const Vec3 old = GetLocalPos(component);
  return SetlocalPos(component, {old.x, old.y, z});
}

template <class T>
Ref<T> SetScale(Ref<T> component, Vec3 scale) {
  component->GetNode().SetLocalScale(scale);
  return component;
}
template <class T>
Ref<T> SetScale(Ref<T> component, float scale) {
  // Spreads the one factor over all three axes, replacing the old local scale rather than
  // multiplying it.
  return SetScale(component, Vec3(scale));
}
template <class T>
Ref<T> SetParent(Ref<T> component, Ref<Node> parent) {
  component->GetNode().SetParent(parent);
  return component;
}

// These three pass over an empty handle.
template <class T>
Ref<T> SetActive(Ref<T> component, bool active) {
  if (component) component->GetNode().SetActive(active);
  return component;
}
template <class T>
Ref<T> Hide(Ref<T> component) {
  return SetActive(component, false);
}
template <class T>
Ref<T> Show(Ref<T> component) {
  return SetActive(component, true);
}

// Takes a plain Component, since the new component's type T is unrelated to the type of the handle
// given.
template <class T>
Ref<T> AddComponent(Ref<Component> component) {
  return TranformExpand::AddComponent<T>(component->GetNode());
}
template <class T>
std::vector<Ref<T>> GetComponentsInChildrenByjx(Ref<Component> component) {
  return TranformExpand::GetComponentsInChildrenByjx<T>(component->GetNode());
}
template <class T>
Ref<T> GetComponentsInParentByjx(Ref<Component> component) {
  return TranformExpand::GetComponentsInParentByjx<T>(component->GetNode());
}

}  // namespace ComponentExpand

namespace RectTranformExpand {

using ComponentExpand::AddComponent;

// Empty when there is no such node, or it has no rectangle.
Ref<UiRect> FindChildByjx(Ref<UiRect> rect, std::string_view path);
// Counts the node's direct children, including those without a rectangle, so an index is not a
// position among rectangles.
Ref<UiRect> GetChildByjx(Ref<UiRect> rect, int index);

}  // namespace RectTranformExpand
}  // namespace kiru
