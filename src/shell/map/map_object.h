#pragma once

#include "engine/core/object.h"
#include "framework/events/map_index.h"

namespace kiru {

class Collider;
class Node;

// The sorting orders that a map object used at its last sort.
struct MapOrder {
  int minOrder = 0;
  int maxOrder = 0;
};

// What a map object shows.
class MapUnitView : public Object {
 public:
  explicit MapUnitView(const Node& node);

  // Numbers its renderers from `baseOrder`, and gives the highest order that it used.
  virtual int Reorder(int baseOrder) = 0;

  // The collider on the node itself, if there is one.
  const Ref<Collider> TriggerCollider;
};

// One thing in the town, wrapped round a node of the authored map. Make it with Create.
class MapObject : public Object {
 public:
  explicit MapObject(Node& node);

  virtual void Dispose() { RemoveEvent(); }
  virtual void Reorder(int baseOrder);

  const MapIndex Index;
  Ref<Node> NodeRoot;
  Owned<MapUnitView> View;
  MapOrder mapOrder;

 protected:
  void SetUp() override;
  virtual void InitView() = 0;
  virtual void AddEvent();
  virtual void RemoveEvent();
  // The avatar has stepped into this object's collider.
  virtual void OnCollideWithPlayer() {}

  template <class Kind>
  Ref<Kind> MakeView() {
    View = Create<Kind>(*NodeRoot);
    return static_cast<Kind&>(*View);
  }

 private:
  void PlayerCollideHandle(MapIndex touched);
};

}  // namespace kiru
