#pragma once

#include "unregistered/seashore/kiru_dragger_water_container.h"

namespace kiru {

// A coffee cup. Carried under an open outlet of the coffee machine it fills with that outlet's drink, whose
// picture its "full" node then shows. A full cup keeps its drink; the next one is shown at the next change.
class KiruDraggerSeashoreCoffeeCup : public KiruDraggerDrinkableWCShowhide {
 public:
  static constexpr std::string_view IMG_BASE_PATH = "images/kiruscene/seashore/";
  static constexpr int Validate_Rate = 10;

  // Drink number -> picture.
  static std::string_view DrinkSprite(int drink);

  using KiruDraggerDrinkableWCShowhide::KiruDraggerDrinkableWCShowhide;

  void OnDraggingUnit(KiruGesture& gesture) override;

  // From the cup's root to the point that must be under an outlet.
  Vec3 ValidateOffset{0};

 protected:
  void AddEvent() override;
  void ChangeWaterState(EWaterState state, bool ifEff) override;
  void FullfillWaterContainerHandle(const FillRequest& request) override;
  void EmptyHandle(Ref<Collider>) override { SetWaterState(EWaterState::Empty); }
  void FullfillHandle(Ref<Collider>) override { SetWaterState(EWaterState::Full); }
  virtual void RegistCoffeeCupColliderHandle(const DKValue<Ref<Collider>, int>& outlet);

 private:
  int curChangeID = 0;
  // True while this cup raises a fill of its own.
  bool filling_ = false;
};

}  // namespace kiru
