#pragma once

#include <functional>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "interact/model/unit_interfaces.h"

namespace kiru {

class IBodyHead;
class IKiruUnit;
class Texture;

// Where on a body a touch or a drop has landed. "Mouse" is the mouth.
enum class EBodyColliderType { Invalid = 0, Mouse = 1, LeftHand = 2, RightHand = 3, WholeBody = 4 };

// The nodes of a role's or a mannequin's template that its body is built on.
struct BodyNodes {
  Ref<Node> roleRoot;
  Ref<Node> bodyRoot;
  Ref<Node> head;  // A mannequin may lack this one or the next.
  Ref<Node> body;  // Holds the torso, the limbs and the arms' colliders.
  Ref<Node> storedRoot;
  Ref<Collider> wholeBody;
};

// The figure under a role's view. What is not overridden is what a mannequin does: nothing.
class IRoleBody : public Object, public IKiruSorter {
 public:
  // Numbers something that the body wears or holds, from the last number used, and gives the new last number.
  using ReorderAct = std::function<int(int)>;

  explicit IRoleBody(const BodyNodes& nodes) : nodes_(nodes) {}

  Ref<Node> RoleRoot() const { return nodes_.roleRoot; }
  // An inactive node, under which the worn clothes unit waits.
  Ref<Node> StoredRoot() const { return nodes_.storedRoot; }
  // Empty for a mannequin that has none.
  virtual Ref<IBodyHead> Head() const = 0;
  // Invalid for a collider that is not this body's.
  EBodyColliderType ColliderTypeOf(Ref<Collider> collider) const {
    return ColliderTypeDict.ValueOr(collider.Id());
  }

  // Whether the collider is the mouth, and that is free.
  virtual bool IsHoveringOnMouth(Ref<Collider>) const { return false; }
  // The hand whose shoulder is nearer; the right one on a tie.
  virtual EBodyColliderType TargetPosApproachLeftOrRight(Vec3) const { return EBodyColliderType::Invalid; }
  virtual void SetPlacerAtHand(IKiruUnit& /*item*/, bool /*ifLeft*/) {}
  // Turns the nearer arm towards an item that is held out, and tells whether it was near enough.
  virtual bool CheckHandheldItemApproaching(const Node& /*item*/) { return false; }
  virtual void StartDragRole() {}
  virtual void EndDragRole() {}
  virtual void SetBodyClothesExtraMask(Ref<Texture> mask) = 0;

  KiruRenderOrder RenderOrder() const final { return renderOrder_; }
  void SetRenderOrder(KiruRenderOrder order) final { renderOrder_ = order; }
  float OrderCondition() const final { return 0; }

  // Whether the limbs swing when the body moves.
  bool ifOpenInertia = false;
  // The body's position and its last step, each frame while the limbs swing.
  Signal<Vec3, Vec3> OnUpdate;
  // The role's holder fills these in.
  ReorderAct BackHeadwearReorderAct = std::identity{};
  ReorderAct ForeHeadwearReorderAct = std::identity{};
  ReorderAct LeftHandheldReorderAct = std::identity{};
  ReorderAct RightHandheldReorderAct = std::identity{};

 protected:
  void SetUp() override { ColliderTypeDict.Add(nodes_.wholeBody.Id(), EBodyColliderType::WholeBody); }
  const BodyNodes& Nodes() const { return nodes_; }

  OrderedMap<ObjectId, EBodyColliderType> ColliderTypeDict;

 private:
  BodyNodes nodes_;
  KiruRenderOrder renderOrder_;
};

}  // namespace kiru
