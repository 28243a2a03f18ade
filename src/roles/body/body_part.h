#pragma once

#include "roles/body/i_role_body.h"

namespace kiru {

class Sprite;
class SpriteRenderer;

enum class EBodyPart { Invalid = 0, Arm = 1, Leg = 2, Body = 3, Head = 4 };
// Left and right are the screen's.
enum class EBodyDirection { Invalid = 0, Single = 1, Left = 2, Right = 3 };

// A head, a torso or a limb.
class RoleBodyPartBase : public Object {
 public:
  RoleBodyPartBase(IRoleBody& body, Ref<Node> root, EBodyDirection direction = EBodyDirection::Single)
      : OrganBody(body), BodyRoot(root), DirType(direction) {}

  virtual EBodyPart BodyType() const = 0;

  IRoleBody& OrganBody;
  // The joint that it turns about.
  const Ref<Node> BodyRoot;
  const EBodyDirection DirType;
  KiruRenderOrder RenderOrder;
};

// A part that clothes cover: the bare picture on "unit", and the one over it on "unit/clothes".
class ClothedPart : public RoleBodyPartBase {
 public:
  using RoleBodyPartBase::RoleBodyPartBase;

  void SetClothesSprite(Ref<Sprite> sprite, bool showsSkin = true);
  // Gives the last number used.
  int ReOrder(int baseOrder);

  Ref<SpriteRenderer> BodyPartRenderer;  // A torso may have none.
  Ref<SpriteRenderer> ClothesRoot;

 protected:
  void SetUp() override;
};

class RoleMainBody final : public ClothedPart {
 public:
  using ClothedPart::ClothedPart;
  EBodyPart BodyType() const override { return EBodyPart::Body; }

  // The picture behind the whole body, such as a cape. Does nothing without a node "unit/extra".
  void SetBodyExtraClothes(Ref<Sprite> sprite);
  int BodyBackReorder(int baseOrder);
  void SetBodyClothesExtraMask(Ref<Texture> mask);

 private:
  void SetUp() override;

  Ref<SpriteRenderer> spExtra;
};

}  // namespace kiru
