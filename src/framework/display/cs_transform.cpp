/*
 * Changes single coordinates of a node's position, angles or scale by reading the whole vector,
 * replacing the wanted part and writing it back. A Property pairs a getter with a setter of Node,
 * so Set and SetXY hold the logic once and the public setters only choose a property and an axis.
 * World and local versions differ in nothing but the pair they pass.
 */
#include "framework/display/cs_transform.h"

#include "engine/scene/node.h"

namespace kiru::CSTransform {
namespace {

// The values 0, 1 and 2 serve as indices into the vector, so the order matters.
enum Axis { X, Y, Z };

// Both pointers must belong to the same space, or a world value would be written back as a local
// one.
struct Property {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};

constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kEuler{&Node::Euler, &Node::SetEuler};
constexpr Property kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};
constexpr Property kLocalScale{&Node::LocalScale, &Node::SetLocalScale};

// With a position of (3, 4, 5), axis Y and value 9, the node gets (3, 9, 5).
void Set(Ref<Node> node, Property property, Axis axis, float value) {
  if (!node) return;
  Vec3 vector = std::invoke(property.get, *node);
  vector[axis] = value;
  std::invoke(property.set, *node, vector);
}

void SetXY(Ref<Node> node, Property property, Vec2 xy) {
  // Only z survives from the old vector. One write sets both coordinates.
  if (node) std::invoke(property.set, *node, Vec3(xy, std::invoke(property.get, *node).z));
}

}  // namespace

void SetX(Ref<Node> node, float x) { Set(node, kPosition, X, x); }
void SetY(Ref<Node> node, float y) { Set(node, kPosition, Y, y); }
void SetZ(Ref<Node> node, float z) { Set(node, kPosition, Z, z); }
void SetXAndY(Ref<Node> node, float x, float y) { SetXY(node, kPosition, {x, y}); }

void SetLocalX(Ref<Node> node, float x) { Set(node, kLocalPosition, X, x); }
void SetLocalY(Ref<Node> node, float y) { Set(node, kLocalPosition, Y, y); }
void SetLocalZ(Ref<Node> node, float z) { Set(node, kLocalPosition, Z, z); }
void SetLocalXAndY(Ref<Node> node, float x, float y) { SetXY(node, kLocalPosition, {x, y}); }
void SetLocalXAndY(Ref<Node> node, Vec2 xy) { SetXY(node, kLocalPosition, xy); }

void SetWorldEulerAngleX(Ref<Node> node, float degrees) { Set(node, kEuler, X, degrees); }
void SetWorldEulerAngleY(Ref<Node> node, float degrees) { Set(node, kEuler, Y, degrees); }
void SetWorldEulerAngleZ(Ref<Node> node, float degrees) { Set(node, kEuler, Z, degrees); }

void SetLocalEulerAngleX(Ref<Node> node, float degrees) { Set(node, kLocalEuler, X, degrees); }
void SetLocalEulerAngleY(Ref<Node> node, float degrees) { Set(node, kLocalEuler, Y, degrees); }
void SetLocalEulerAngleZ(Ref<Node> node, float degrees) { Set(node, kLocalEuler, Z, degrees); }

void SetLocalScaleX(Ref<Node> node, float x) { Set(node, kLocalScale, X, x); }
void SetLocalScaleY(Ref<Node> node, float y) { Set(node, kLocalScale, Y, y); }
void SetLocalScaleZ(Ref<Node> node, float z) { Set(node, kLocalScale, Z, z); }
void SetLocalScaleXAndY(Ref<Node> node, float x, float y) { SetXY(node, kLocalScale, {x, y}); }

// Takes a reference, so unlike the setters above it has no test for an empty handle: the caller
// must have a node.
void Reset(Node& node) {
  node.SetLocalPosition({});
  node.SetLocalEuler({});
  node.SetLocalScale(1);
}

}  // namespace kiru::CSTransform
