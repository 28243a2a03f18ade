#pragma once

#include <string_view>

#include "drive/play_test.h"
#include "interact/kiru_interact_manager.h"
#include "support/engine_test.h"

namespace kiru {

// Play in a venue, real or from tests/content, in the world's own coordinates:
//
//   Enter(kPlayroom);
//   Carry("block", {4, -1});
//   EXPECT_EQ(CarrierOf("block"), "shelf");
//
// A unit is named by its row's unitName: its label, or else its thing's file name.
class ToyBoxTest : public PlayTest {
 protected:
  static constexpr float kSettleSeconds = 1.5f;

  // Launches the app if need be.
  void Enter(int sceneId);
  // Visits another venue, answers the rating prompt that this brings up, and lets the roles settle again.
  void LeaveAndComeBack();

  // The first of that name in the current venue. Throws when there is none.
  Ref<IKiruUnit> Unit(std::string_view name) const;
  template <class Behaviour>
  Ref<Behaviour> BehaviourOf(std::string_view name) const {
    return Unit(name)->GetTargetBehaviourDecorator<Behaviour>();
  }
  Vec2 PositionOf(std::string_view name) const { return Unit(name)->TrsKiru()->Position(); }
  // The name of the unit whose holder or catcher has it; empty when none has.
  std::string CarrierOf(std::string_view name) const;
  // A point of the world on the unit's node at that path.
  Vec2 PointOf(std::string_view name, std::string_view path) const;

  Pixel At(Vec2 world) const;
  // Puts the camera there at once, as far as the venue allows.
  void LookAt(float x);
  // Taps the unit, or its node at that path.
  void TapUnit(std::string_view name, std::string_view path = "");
  // Brings a finger down on the unit and moves it far enough for the drag to begin.
  void PickUp(int finger, std::string_view name);
  // Moves the unit that the finger holds until its drop point is at `to`.
  void MoveTo(int finger, std::string_view name, Vec2 to);
  // Picks up, moves, lets go, and waits.
  void Carry(std::string_view name, Vec2 to, float waitSeconds = kSettleSeconds);

  // Units of that row made from now on have no dragger: content that gives a prop a thing it cannot hand on.
  static void TakeDraggerFrom(int unitId) { TakeBehaviourFrom(unitId, EKiruBehaviourType::Dragger); }
  // The same for any behaviour.
  static void TakeBehaviourFrom(int unitId, EKiruBehaviourType category);
};

}  // namespace kiru
