#pragma once

#include "engine/core/object.h"

namespace kiru {

class Fields;
class Node;

// One aspect of a node. Its life, each step guarded against failure:
//
//   SetUp      once, when its fields are filled and its subtree stands; on inactive nodes too
//   OnCreate   once, when its node is first active, even if the component is disabled
//   OnEnable   whenever it becomes enabled on an active node
//   OnDisable  whenever that ends, also before its destruction
//   OnRemove   once, at its destruction, if OnCreate ran
//
// A component needs a default constructor. Content can name it once it is in the ComponentRegistry.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running_; }

  // Lists the authored fields (see fields.h). They are all that a clone inherits.
  virtual void Describe(Fields&) {}

 protected:
  // Runs on a template's own tree before any OnLoaded, for what other components' OnLoaded may ask of this
  // one.
  virtual void OnFieldsRead() {}
  // Runs on a template's own tree, parents first, once all its fields are read: the place to derive defaults
  // that every instance inherits through those fields, and to throw on a mistake in the content.
  virtual void OnLoaded() {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnRemove() {}
  // The node, or one of its ancestors, has a new parent or a new place among its siblings.
  virtual void OnHierarchyChanged() {}

 private:
  friend class Node;
  friend class Script;
  friend class TemplateReader;
  using Factory = Component* (*)();

  void OnDestroy() final;
  // Runs the callbacks that the present state of the node and the enabled flag call for.
  void Refresh();
  // Lets Script keep its books without relying on subclasses to call their base.
  virtual void SetScheduled(bool) {}
  virtual void OnNodeDeactivated() {}

  Node* node_ = nullptr;
  Factory factory_ = nullptr;
  bool enabled_ = true;
  bool setUp_ = false;
  bool created_ = false;
  bool running_ = false;
};

}  // namespace kiru
