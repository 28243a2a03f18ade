/*
 * Keeps the tree of nodes and drives the lives of their components. A parent owns its children and
 * a scene its roots, while a node without a scene belongs to a template, whose components are not
 * run. New nodes pass through Spawn to BringToLife; later changes pass through RefreshActivity.
 * Both first update the flags of the whole subtree and then run callbacks over a list of Refs,
 * testing each one, because a callback may destroy what comes later in the list.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"

namespace kiru {

Ref<Node> Node::Make(std::string name, Ref<Node> parent) {
  Owned<Node> node(new Node(std::move(name)));
  return Spawn(std::move(node), parent);
}

Ref<Node> Node::Clone(Ref<Node> parent) const { return Spawn(CopyAtRest(), parent); }

std::string Node::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActivity();
}

Ref<Scene> Node::GetScene() const { return scene_; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  if (IsDying()) return;
  // IsUnder also holds for the node itself, so this refuses a node as its own parent as well as a
  // cycle.
  if (parent && parent->IsUnder(*this))
    Fail("'{}' cannot go under '{}', which is part of it", Path(), parent->Path());
  if (parent && parent->IsDying())
    Fail("'{}' cannot go under '{}', which is being destroyed", Path(), parent->Path());
  if (!scene_) Fail("'{}' belongs to a template and cannot be moved", Path());
  if (parent.Get() == parent_) return SetAsLastSibling();

  // Read before Detach clears parent_, after which the old world values could no longer be worked
  // out.
  const Vec3 position = Position(), euler = Euler(), scale = WorldScale();
  if (parent) {
    parent->AppendChild(Detach());
  } else {
    scene_->AppendRoot(Detach());
  }
  if (keep == Keep::World) {
    SetPosition(position);
    SetEuler(euler);
    const Vec3 parentScale = parent_ ? parent_->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent of 2 becomes a local 3. Where the parent's scale is 0 no
      // local value could restore it, so the old one stays.
      if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
    }
    MarkWorldStale();
  }
  NotifyHierarchyChanged();
  RefreshActivity();
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) Fail("'{}' has no child {}", Path(), index);
  return children_[index];
}

int Node::SiblingIndex() const {
  const std::vector<Owned<Node>>* siblings = Siblings();
  // The root of a template has no sibling list and counts as index 0.
  if (!siblings) return 0;
  return static_cast<int>(std::ranges::find(*siblings, this, &Owned<Node>::get) - siblings->begin());
}

void Node::SetSiblingIndex(int index) {
  std::vector<Owned<Node>>* siblings = Siblings();
  if (!siblings) return;
  const auto from = siblings->begin() + SiblingIndex();
  const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  if (from == to) return;
  if (from < to) {
    // Moving A to index 2 in A B C D rotates the first three to B C A D; the others keep their
    // order.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  NotifyHierarchyChanged();
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// An empty rest of the path means the node itself. Siblings may share a name, so for "a/b" a first
// "a" without a "b" does not end the search: the next "a" is tried.
Ref<Node> Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (step == ".") return Find(rest);
  if (step == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const Owned<Node>& child : children_) {
    if (child->name_ != step) continue;
    if (const Ref<Node> found = child->Find(rest)) return found;
  }
  return {};
}

Ref<Node> Node::Require(std::string_view path) const {
  const Ref<Node> found = Find(path);
  if (!found) Fail("'{}' has no node '{}'", Path(), path);
  return found;
}

void Node::FailMissing(const std::type_info& component) const {
  Fail("'{}' has no {}", Path(), TypeName(component));
}

void Node::OnDestroy() {
  // First everything is disabled, then removed, while the whole subtree can still be reached.
  RefreshActivity();
  // Destroying a component takes it out of components_ through Release, so the loop runs over a
  // separate list.
  for (const Ref<Component>& component : GetAll<Component>()) {
    if (component) component->Destroy();
  }
  for (const Ref<Node>& child : Children()) {
    // A callback may have moved a child to another parent by now, and such a child must live on.
    if (child && child->parent_ == this) child->Destroy();
  }
  // A child whose own destruction led here is left over, and must not point back.
  for (const Owned<Node>& child : children_) {
    child->parent_ = nullptr;
    child->SetScene(nullptr);
  }
  // Detach finds the siblings of a root through scene_, so scene_ can be cleared only afterwards.
  // The returned owner is dropped here.
  Detach();
  scene_ = nullptr;
}

Node& Node::AppendChild(Owned<Node> child) {
  child->parent_ = this;
  child->SetScene(scene_);
  child->MarkWorldStale();
  return *children_.emplace_back(std::move(child));
}

Component& Node::AppendComponent(Component::Factory factory) {
  Component& component = *components_.emplace_back(factory());
  component.node_ = this;
  component.factory_ = factory;
  return component;
}

Component& Node::AddComponent(Component::Factory factory) {
  if (!IsAlive()) Fail("'{}' has been destroyed", name_);
  Component& component = AppendComponent(factory);
  // In a template, a component is only data.
  if (!scene_) return component;
  SetUpComponent(component);
  component.Refresh();
  return component;
}

void Node::Release(Component& component) {
  const auto found = std::ranges::find(components_, &component, &Owned<Component>::get);
  if (found != components_.end()) components_.erase(found);
}

// Copies in two passes, because a field may refer to a node or component further on in the tree.
// Once CopyStructure is done, `clones` pairs every original with its twin, and CopyFields can
// translate such references.
Owned<Node> Node::CopyAtRest() const {
  CloneMap clones;
  Owned<Node> copy = CopyStructure(clones);
  copy->CopyFields(*this, clones);
  return copy;
}

Owned<Node> Node::CopyStructure(CloneMap& clones) const {
  Owned<Node> copy(new Node(name_));
  copy->tag_ = tag_;
  copy->layer_ = layer_;
  copy->active_ = active_;
  copy->position_ = position_;
  copy->euler_ = euler_;
  copy->scale_ = scale_;
  clones.Add(*this, *copy);
  for (const Owned<Component>& component : components_) {
    // AppendComponent runs no callbacks, so the twin waits for Spawn to set it up, when its fields
    // are filled.
    Component& twin = copy->AppendComponent(component->factory_);
    twin.enabled_ = component->enabled_;
    clones.Add(*component, twin);
  }
  for (const Owned<Node>& child : children_) copy->AppendChild(child->CopyStructure(clones));
  return copy;
}

// Pairs components and children by index, which holds as long as CopyStructure adds them in the
// order of the source.
void Node::CopyFields(const Node& source, const CloneMap& clones) {
  for (size_t i = 0; i < components_.size(); ++i) {
    FieldsOf(*components_[i]).CloneFrom(FieldsOf(*source.components_[i]), clones);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->CopyFields(*source.children_[i], clones);
}

Ref<Node> Node::Spawn(Owned<Node> owned, Ref<Node> parent) {
  const Ref<Node> node =
      parent ? parent->AppendChild(std::move(owned)) : Scenes().Main().AppendRoot(std::move(owned));
  // Under a parent in a template there is no scene, and the new node stays plain data.
  if (node->scene_) BringToLife({node});
  return node;
}

// Works in three rounds over all roots: set up every component, spread the active flags, then run
// the callbacks. An OnCreate can therefore rely on the SetUp of every component gathered here,
// whichever root it is under.
void Node::BringToLife(const std::vector<Ref<Node>>& roots) {
  std::vector<Ref<Component>> components;
  for (const Ref<Node>& root : roots) {
    root->ForEachInSubtree(Include::Inactive, [&](Node& node) { node.AppendComponents(components); });
  }
  for (const Ref<Component>& component : components) {
    if (component) SetUpComponent(*component);
  }
  // Every root is active before the first callback, so that it can find the others.
  components.clear();
  for (const Ref<Node>& root : roots) {
    if (root) root->SpreadActivity(components);
  }
  for (const Ref<Component>& component : components) {
    if (component) component->Refresh();
  }
}

void Node::SetUpComponent(Component& component) {
  Guarded("SetUp", [&] { ObjectAccess::SetUp(component); });
  // Until this is set, Refresh returns at once and OnHierarchyChanged is withheld.
  component.setUp_ = true;
}

std::vector<Owned<Node>>* Node::Siblings() const {
  if (parent_) return &parent_->children_;
  return scene_ ? &scene_->roots_ : nullptr;
}

// Hands ownership to the caller, or null for a template's root. scene_ is left as it was, so
// AppendChild within the same scene need not walk the subtree.
Owned<Node> Node::Detach() {
  std::vector<Owned<Node>>* siblings = Siblings();
  if (!siblings) return nullptr;
  const auto place = siblings->begin() + SiblingIndex();
  Owned<Node> self = std::move(*place);
  siblings->erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetScene(Scene* scene) {
  // Stopping here relies on a subtree sharing one scene.
  if (scene_ == scene) return;
  ForEachInSubtree(Include::Inactive, [scene](Node& node) { node.scene_ = scene; });
}

void Node::RefreshActivity() {
  // All flags change before any callback runs, so callbacks see a consistent tree.
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const Ref<Component>& component : affected) {
    // OnNodeDeactivated comes before the OnDisable that Refresh may run, and may itself destroy
    // the component, hence the second test.
    if (component && !component->node_->activeInHierarchy_) component->OnNodeDeactivated();
    if (component) component->Refresh();
  }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  // Reads the parent's flag, so parents have to be updated before their children.
  const bool active = active_ && !IsDying() && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
  // Children depend on this node through this flag alone, so an unchanged flag ends the walk.
  // Switching a node off under an inactive parent thus affects no component.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  affected.insert(affected.end(), components_.begin(), components_.end());
  for (const Owned<Node>& child : children_) child->SpreadActivity(affected);
}

void Node::NotifyHierarchyChanged() {
  // Inactive nodes are told too, since their place in the tree has changed as well.
  for (const Ref<Component>& component : GetAllInChildren<Component>(Include::Inactive)) {
    if (component && component->setUp_)
      Guarded("OnHierarchyChanged", [&] { component->OnHierarchyChanged(); });
  }
}

}  // namespace kiru
