#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "interact/draggers/dragger_hand_over.h"

namespace kiru {

class Armature;
class Collider;

// A garden bed of plant spots, the children of "plants". A spot that is watered twice (or once, and left to
// grow) has a plant that a finger can pull out: a new unit of the row that the spot's node is named after,
// carried on by the same finger. The bare spot grows back by itself a few seconds later.
class HotelSoilField_CB final : public KiruCustomDecoratorBase {
 public:
  enum class ESoilState { Invalid = 0, Origin = 1, Sprout = 2, CanPickUp = 3, PickedUp = 4 };

  // One plant spot. Its node has "origin", the bare picture, a figure that grows the plant, and a collider.
  class SoilItem {
   public:
    SoilItem(HotelSoilField_CB& field, Ref<Node> root);

    ESoilState SoilState() const { return soilState; }
    void SetSoilState(ESoilState state) {
      if (state != ESoilState::Invalid && state != soilState) ChangeSoilState(state);
    }
    // The field alone, without a change of picture.
    void MarkSoilState(ESoilState state) { soilState = state; }
    Ref<Collider> PlantCollider() const { return colPlant; }
    // The unit row of what the grown plant yields; none when the node's name is no unit row.
    std::optional<int> PlantUnitId() const;
    void Dispose();

   private:
    void ReceiveWateringEventHandle(Ref<Collider> collider);
    void OnAnimationCompleteHandle(const std::string& animation);
    void ChangeSoilState(ESoilState state);
    Routine PlantRoutine();

    Ref<Node> Root;
    Ref<Armature> dbAnim;
    Ref<Collider> colPlant;
    Ref<Node> trsOrigin;
    ESoilState soilState = ESoilState::Invalid;
    // 0 idle, 1 waiting, 2 growing back, 3 grown back.
    int process = 0;
    RoutineHandle FlowerRoutine;
    Tween tweener;
  };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // Only on a grown plant.
  bool CanBeSelected(const UnitHit& current, const UnitHits& triggers) const override;
  void Dispose() override;

  const std::vector<std::unique_ptr<SoilItem>>& Plants() const { return plants; }
  SoilItem* GetItemByCollider(Ref<Collider> collider) const;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnBeginDragHandle(KiruGesture& gesture);
  void OnDraggingHandle(KiruGesture& gesture);
  void OnDragEndHandle(KiruGesture& gesture);
  bool IsCarrying(const KiruGesture& gesture) const;

  std::vector<std::unique_ptr<SoilItem>> plants;
  DraggerHandOver handOver;
};

}  // namespace kiru
