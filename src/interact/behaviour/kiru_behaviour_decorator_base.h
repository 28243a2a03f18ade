#pragma once

#include "framework/events/game_event_dispatcher.h"
#include "interact/model/kiru_unit.h"

namespace kiru {

// One behaviour of a unit: a link that wraps the unit built so far and passes on whatever it does not answer.
// A kind inherits its base's constructor, finds its nodes in SetUp and listens in AddEvent, calling its base
// first in both. It never has to stop listening: that ends with the unit.
class KiruBehaviourDecoratorBase : public IKiruUnit {
 public:
  KiruBehaviourDecoratorBase(Owned<IKiruUnit> inner, int behaviourId);

  int BehaviourId() const { return behaviourId_; }
  IKiruUnit* Decorator() const final { return inner_.get(); }
  EKiruBehaviourType BehaviourType() const final;
  // The behaviour's row, for the categories from dropper to placer; else null.
  static const TableRow* GetConfigType(int behaviourId);

  // Goes to the behaviour that the unit's row names in specificOrderMethod. When the unit lacks that
  // behaviour, or the behaviour does not order, the call goes inwards with a line in the log.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  void Dispose() override;

  bool IfLoaded() const override { return inner_->IfLoaded(); }
  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override {
    return inner_->CanBeSelected(hit, hits);
  }
  float GetSelectPriority(const UnitHit& hit, const UnitHits& hits) const override {
    return inner_->GetSelectPriority(hit, hits);
  }
  void LoadSaveData(const KiruUnitSaveData* record) override { inner_->LoadSaveData(record); }
  void LoadUnitBaseData() override { inner_->LoadUnitBaseData(); }
  void LoadUnitBaseRotData() override { inner_->LoadUnitBaseRotData(); }
  Vec2 AssetSize() const override { return inner_->AssetSize(); }
  Ref<Node> TrsSortRoot() const override { return inner_->TrsSortRoot(); }
  Ref<Node> TrsDropRoot() const override { return inner_->TrsDropRoot(); }
  Vec2 SortNodeOffset() const override { return inner_->SortNodeOffset(); }
  Vec2 DropNodeOffset() const override { return inner_->DropNodeOffset(); }
  bool IsStoredInSceneUnits() const override { return inner_->IsStoredInSceneUnits(); }
  float OrderCondition() const override { return inner_->OrderCondition(); }
  void StateReset() override { inner_->StateReset(); }
  void SceneToMinigame() override { inner_->SceneToMinigame(); }
  void MinigameToScene() override { inner_->MinigameToScene(); }
  void ChangeCurSceneToTargetScene(AbsKiruScene& scene) override {
    inner_->ChangeCurSceneToTargetScene(scene);
  }

 protected:
  // Each category's SetUp calls this once its row is read.
  virtual void AddEvent() {}
  void OnDestroy() override { inner_->Destroy(); }

  // Listens to an event that is addressed to one unit, and hears it only when that is this one. The addressee
  // is the payload or its first member. The method takes the payload or nothing.
  template <auto Id, class Kind, class... Args>
  void ListenForOwnUnit(void (Kind::*method)(Args...)) {
    Events().AddEventListener<Id>(this, [this, method](const Payload<Id>& payload) {
      if (AddresseeOf(payload) != UnitIndex()) return;
      if constexpr (sizeof...(Args) == 0) {
        (static_cast<Kind*>(this)->*method)();
      } else {
        (static_cast<Kind*>(this)->*method)(payload);
      }
    });
  }

  // Whether this unit was the front one under the finger when the touch began.
  bool IsFirstHit(const KiruGesture& gesture) const { return gesture.FirstUnit() == UnitIndex(); }
  // Whether the unit stands in that venue.
  bool IsInScene(int sceneId) const;

 private:
  static KiruIndex AddresseeOf(KiruIndex payload) { return payload; }
  template <class... Values>
  static KiruIndex AddresseeOf(const DKValue<KiruIndex, Values...>& payload) {
    return payload.key;
  }
  KiruBehaviourDecoratorBase* FindOrderingBehaviour(int specificOrderMethod) const;

  Owned<IKiruUnit> inner_;
  int behaviourId_;
  bool ordering_ = false;
};

}  // namespace kiru
