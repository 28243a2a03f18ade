#pragma once

#include <string>

#include "framework/events/kiru_index.h"
#include "roles/body/body_part.h"

namespace kiru {

class Armature;

// What is not overridden is what a mannequin's head does: nothing.
class IBodyHead : public RoleBodyPartBase {
 public:
  using RoleBodyPartBase::RoleBodyPartBase;
  EBodyPart BodyType() const final { return EBodyPart::Head; }

  // Numbers the head itself, without its hat, and gives the last number used.
  virtual int ReorderBase(int baseOrder) = 0;
  virtual bool IsEating() const { return false; }
  virtual void StartEatHandle(KiruIndex /*food*/) {}
  virtual void StartDrinkHandle(KiruIndex /*drink*/) {}
  virtual void GrowGrassOnTheHead() {}

  // The node that a hat hangs under.
  Ref<Node> ClothesRoot;

 protected:
  void SetUp() override { ClothesRoot = BodyRoot->Require("clothes"); }
};

// A living face.
class RoleHead final : public IBodyHead {
 public:
  using IBodyHead::IBodyHead;

  // 0 times is without end. After a counted laugh the face calms down by itself.
  void PlayHappyAnim(int times);
  void PlayIdleAnim(int times);
  void FallAsleep();

  int ReorderBase(int baseOrder) override;
  bool IsEating() const override { return isEating_; }
  // Food counts as eaten when the chewing is over, a drink at once.
  void StartEatHandle(KiruIndex food) override;
  void StartDrinkHandle(KiruIndex drink) override;
  // A sprout that shows for a few seconds.
  void GrowGrassOnTheHead() override;

  Ref<Armature> DBHead;
  Ref<Collider> MouseCollider;
  // The latest.
  KiruIndex EatenFood;
  bool ifGrowing = false;

 private:
  void SetUp() override;
  void OnAnimationComplete(const std::string& name);
  void Chew(KiruIndex food, Action afterwards);
  void Swallow(KiruIndex food);

  Ref<SpriteRenderer> spGrass;
  bool isEating_ = false;
};

class FakeRoleHead final : public IBodyHead {
 public:
  using IBodyHead::IBodyHead;
  int ReorderBase(int baseOrder) override;

 private:
  void SetUp() override;

  Ref<SpriteRenderer> BodyPartRenderer;
};

}  // namespace kiru
