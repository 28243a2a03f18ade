#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace kiru {

class CloneMap;
class Scene;

// Which transform a node keeps when it changes parent.
enum class Keep { World, Local };
// Whether a search looks at nodes that are switched off.
enum class Include { Active, Inactive };

// A named place in a scene, with children and components. Its parent or its scene owns it; Destroy takes the
// whole subtree along.
class Node final : public Object {
 public:
  // A new empty node. With no parent it is a root of the main scene.
  static Ref<Node> Make(std::string name, Ref<Node> parent = {});
  // A copy of this subtree, live or inactive, with the same local transform. Its creation callbacks run
  // inside the call. With no parent it is a root of the main scene.
  Ref<Node> Clone(Ref<Node> parent = {}) const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the root down, with slashes.
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }

  // The node's own flag.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  // The node and all its ancestors are active, in a scene.
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }

  // --- Hierarchy

  // Empty for the nodes of a template.
  Ref<Scene> GetScene() const;
  Ref<Node> Parent() const { return parent_; }
  // Becomes the last child; with no parent, a root of the scene it is in. Throws on a loop.
  void SetParent(Ref<Node> parent, Keep keep = Keep::World);
  // True for the node itself too.
  bool IsUnder(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws on a wrong index.
  Ref<Node> Child(int index) const;
  // A copy, so it is safe to walk while children come and go.
  std::vector<Ref<Node>> Children() const { return {children_.begin(), children_.end()}; }
  int SiblingIndex() const;
  // Clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A descendant, active or not, by a path such as "body/l_arm". Empty when there is none.
  Ref<Node> Find(std::string_view path) const;
  // The same, but throws, naming the path.
  Ref<Node> Require(std::string_view path) const;

  // Visits the node and its descendants depth first. The visit must not change the hierarchy.
  template <class Visit>
  void ForEachInSubtree(Include include, Visit&& visit) {
    visit(*this);
    for (const Owned<Node>& child : children_) {
      if (include == Include::Inactive || child->active_) child->ForEachInSubtree(include, visit);
    }
  }

  // --- Components. T can be a base class or an interface. Searches go depth first, this node first; they
  // always look at this node, and by default pass over descendants that are switched off.

  template <std::derived_from<Component> T>
  Ref<T> Add() {
    return static_cast<T&>(AddComponent([]() -> Component* { return new T(); }));
  }
  template <class T>
  Ref<T> Get() const {
    for (const Owned<Component>& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <std::derived_from<Component> T>
  Ref<T> GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  // The component of this node, or of the one at the path. Throws, naming what is missing.
  template <class T>
  Ref<T> Require(std::string_view path = "") const {
    const Ref<Node> node = Require(path);
    const Ref<T> component = node->Get<T>();
    if (!component) node->FailMissing(typeid(T));
    return component;
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    AppendComponents(found);
    return found;
  }
  template <class T>
  Ref<T> GetInChildren(Include include = Include::Active) const {
    if (const Ref<T> own = Get<T>()) return own;
    for (const Owned<Node>& child : children_) {
      if (include == Include::Active && !child->active_) continue;
      if (const Ref<T> found = child->GetInChildren<T>(include)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) const {
    std::vector<Ref<T>> found;
    const_cast<Node*>(this)->ForEachInSubtree(include, [&](Node& node) { node.AppendComponents(found); });
    return found;
  }
  // This node first, then upwards.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  const std::vector<Owned<Component>>& Components() const { return components_; }

  // --- Transform. Angles are Euler degrees, applied about z, then x, then y, and read back within [0, 360).
  // "Rotation" is the angle about z alone.

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  Vec3 LocalEuler() const { return euler_; }
  void SetLocalEuler(Vec3 degrees);
  float LocalRotation() const { return euler_.z; }
  void SetLocalRotation(float degrees) { SetLocalEuler({euler_.x, euler_.y, degrees}); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Vec3 Euler() const;
  void SetEuler(Vec3 degrees);
  float Rotation() const { return Euler().z; }
  void SetRotation(float degrees);
  // The product of the scales down to this node.
  Vec3 WorldScale() const;

  // These leave z as it is.
  void SetLocalXY(Vec2 xy) { SetLocalPosition({xy, position_.z}); }
  void SetXY(Vec2 xy) { SetPosition({xy, Position().z}); }

  const Mat4& WorldMatrix() const {
    if (worldStale_) UpdateWorldMatrix();
    return world_;
  }
  Vec3 ToWorld(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
  // Gives 0 along an axis that is scaled to nothing.
  Vec3 ToLocal(Vec3 world) const;

 private:
  friend class Component;
  friend class Scene;
  friend class SceneManager;
  friend class TemplateReader;

  explicit Node(std::string name) : name_(std::move(name)) {}
  void OnDestroy() override;

  // A subtree is first built at rest, then attached, and then brought to life.
  Node& AppendChild(Owned<Node> child);
  Component& AppendComponent(Component::Factory factory);
  Owned<Node> CopyAtRest() const;
  Owned<Node> CopyStructure(CloneMap& clones) const;
  void CopyFields(const Node& source, const CloneMap& clones);
  static Ref<Node> Spawn(Owned<Node> owned, Ref<Node> parent);
  static void BringToLife(const std::vector<Ref<Node>>& roots);
  static void SetUpComponent(Component& component);

  Component& AddComponent(Component::Factory factory);
  void Release(Component& component);
  std::vector<Owned<Node>>* Siblings() const;
  Owned<Node> Detach();
  void SetScene(Scene* scene);
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  void NotifyHierarchyChanged();
  void MarkWorldStale();
  void UpdateWorldMatrix() const;
  [[noreturn]] void FailMissing(const std::type_info& component) const;

  template <class T>
  void AppendComponents(std::vector<Ref<T>>& found) const {
    for (const Owned<Component>& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  std::string name_;
  std::string tag_;
  Scene* scene_ = nullptr;
  Node* parent_ = nullptr;
  std::vector<Owned<Node>> children_;
  std::vector<Owned<Component>> components_;

  Vec3 position_{0};
  Vec3 euler_{0};
  Vec3 scale_{1};
  mutable Mat4 world_{1};
  mutable bool worldStale_ = true;

  Layer layer_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
};

}  // namespace kiru
