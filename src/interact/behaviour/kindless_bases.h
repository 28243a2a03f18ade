/*
 * Two decorator bases that look up their behaviour's row while they are constructed and call
 * AddEvent from SetUp. The clickable one subscribes to the touch router there, so a kind that
 * overrides AddEvent has to call the base to go on hearing clicks.
 */
#pragma once

#include "framework/data/data_manager.h"
#include "interact/behaviour/kiru_behaviour_decorator_base.h"
#include "interact/touch_router.h"

// The bases of the two categories that have no kinds yet.
namespace kiru {

class KiruClickableDecoratorBase : public KiruBehaviourDecoratorBase {
 public:
  using KiruBehaviourDecoratorBase::KiruBehaviourDecoratorBase;

  EClickableType ClickableType() const { return BehaviourKindOf<EClickableType>(BehaviourId()); }
  const std::vector<Ref<Collider>>& Colliders() const { return AllColliders(); }
  // Hears every click in the venue.
  virtual void OnClickInvoke(KiruGesture& gesture) = 0;

  // The decorator base is constructed before this member, so BehaviourId() can already be used
  // here.
  const kiruClickableBehaviourItem* const ClickableBehaveCfg =
      Tables().GetKiruClickableBehaviourItemByID(BehaviourId());

 protected:
  void SetUp() override { AddEvent(); }
  // Clicks on other units arrive too; a kind that wants only its own can test the gesture with
  // IsFirstHit.
  void AddEvent() override { Touches().ClickEvent.Add(this, &KiruClickableDecoratorBase::OnClickInvoke); }
};

class KiruGenerateBehaviourDecoratorBase : public KiruBehaviourDecoratorBase {
 public:
  using KiruBehaviourDecoratorBase::KiruBehaviourDecoratorBase;

  EGenerateType GenerateType() const { return BehaviourKindOf<EGenerateType>(BehaviourId()); }

  const kiruGenerateBehaviourItem* const GenerateBehaviourCfg =
      Tables().GetKiruGenerateBehaviourItemByID(BehaviourId());

 protected:
  // AddEvent does nothing until a kind overrides it.
  void SetUp() override { AddEvent(); }
};

}  // namespace kiru
