#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "interact/behaviour/fall_and_bounce.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {

class KiruHolderRoleNew;

// The placer of whatever a role can eat, hold or wear, and the base of most other placers. A drop is offered
// to the roles first, and to the holders only when no role takes it.
class KiruPlacerRoleRelated : public KiruPlacerDecoratorBase {
 public:
  using KiruPlacerDecoratorBase::KiruPlacerDecoratorBase;

  EPlacerType PlacerType() const override;

  // In the row, 0 means yes.
  const bool ifClothes = PlacerBehaviourCfg.ifClothes == 0;
  const bool ifHeadwear = PlacerBehaviourCfg.ifHeadwear == 0;
  const bool ifHandheld = PlacerBehaviourCfg.ifHandheld == 0;
  const bool ifEatable = PlacerBehaviourCfg.ifEatable == 0;

  // The put-down beside a role's feet: its step, 0 once it is over and -1 once a drag broke it off, and its
  // running tweens.
  const FallProgress& Fall() const { return fall_; }

 protected:
  struct RoleTarget {
    Ref<KiruHolderRoleNew> role;
    EBodyColliderType part;
  };
  // Item, held, and its position and rotation in the hand.
  using HandheldState = Payload<EGameEvent::SET_UNIT_HANDHELD_STATE>;

  void AddEvent() override;
  bool CheckInputCollider(const Hits& hits) override;
  // Only the oldest role that is hit in a fitting place is asked, whoever stands in front. The mouth comes
  // before the hands, and the hands before the body.
  virtual std::optional<RoleTarget> PutOnRoleCheck(const Hits& hits) const;

  void OnStartMoveDraggerHandle() override;
  void DraggerMovingHandle() override;
  void OnUnitDragEndHandle(const DKValue<KiruIndex, Vec2>& drop) override;
  virtual void UpdateUnitHandheldStateHandle(const HandheldState& state);

 private:
  bool Suits(const IRoleBody& body, Ref<Collider> collider) const;
  bool IsAcceptedBy(const KiruHolderRoleNew& role) const;
  void RoleRelatedItemDropBesidesFootHandle(
      const Payload<EGameEvent::ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT>& request);
  Routine HandheldRoutine(Vec3 worldEuler);
  Routine AnimRoutine(Vec2 target);

  RoutineHandle DropToFeetRoutine;
  RoutineHandle HandStateRoutine;
  FallProgress fall_;
};

}  // namespace kiru
