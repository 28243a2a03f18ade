#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace kiru {

class Node;

// Setters that change one or two coordinates and keep the rest. They do nothing for an empty handle.
namespace CSTransform {

void SetX(Ref<Node> node, float x);
void SetY(Ref<Node> node, float y);
void SetZ(Ref<Node> node, float z);
void SetXAndY(Ref<Node> node, float x, float y);

void SetLocalX(Ref<Node> node, float x);
void SetLocalY(Ref<Node> node, float y);
void SetLocalZ(Ref<Node> node, float z);
void SetLocalXAndY(Ref<Node> node, float x, float y);
void SetLocalXAndY(Ref<Node> node, Vec2 xy);

void SetWorldEulerAngleX(Ref<Node> node, float degrees);
void SetWorldEulerAngleY(Ref<Node> node, float degrees);
void SetWorldEulerAngleZ(Ref<Node> node, float degrees);

void SetLocalEulerAngleX(Ref<Node> node, float degrees);
void SetLocalEulerAngleY(Ref<Node> node, float degrees);
void SetLocalEulerAngleZ(Ref<Node> node, float degrees);

void SetLocalScaleX(Ref<Node> node, float x);
void SetLocalScaleY(Ref<Node> node, float y);
void SetLocalScaleZ(Ref<Node> node, float z);
void SetLocalScaleXAndY(Ref<Node> node, float x, float y);

// Puts the node on its parent, unturned and unscaled.
void Reset(Node& node);

}  // namespace CSTransform
}  // namespace kiru
