#pragma once

#include "engine/core/routine.h"
#include "framework/data/unit_id.h"
#include "minigames/toys/beckoning_toy.h"

namespace kiru {

class Sprite;

// Idles, calls for attention, and opens the postcard designer after an interstitial.
class PostcardToy_CB final : public BeckoningToy {
 public:
  using BeckoningToy::BeckoningToy;

 private:
  void Enter() override;
};

// Opens the postcard designer at once when tapped, and turns each picture that the designer sends back into a
// postcard that drops from the maker onto whatever lies below.
class EnterPostcardMaker_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  static constexpr UnitId POSTCARD_ID{11195};

 private:
  void AddEvent() override;
  void OnClickHandle();
  void GenerateNewPostcardHandle(const Ref<Sprite>& picture);
  Routine PostCardRoutine(Ref<Sprite> target);

  RoutineHandle GenRoutine;
};

}  // namespace kiru
