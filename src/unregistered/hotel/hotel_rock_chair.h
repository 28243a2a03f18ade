#pragma once

#include "engine/anim/armature.h"
#include "interact/behaviour/held_sound.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class KiruHolderDecorator;

// The hotel's rocking chair (unit HOTEL_CHAIR_ID): its figure rocks, creaking, while either of its two seats
// (units HOTEL_SEAT_A_ID and HOTEL_SEAT_B_ID of the same venue) holds anyone.
class HotelRockChair_CB final : public KiruCustomDecoratorBase {
 public:
  static constexpr int HOTEL_CHAIR_ID = 14091;
  static constexpr int HOTEL_SEAT_A_ID = 14092;
  static constexpr int HOTEL_SEAT_B_ID = 14093;

  enum class EChairState { Invalid = 0, Idle = 1, Rocking = 2 };

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EChairState ChairState() const { return chairState; }
  void SetChairState(EChairState state) {
    if (state != EChairState::Invalid && state != chairState) ChangeChairState(state);
  }
  // Where the bone that carries the riders is now, and where it was at rest, in the figure's space.
  Vec2 BonePos() const { return Role1Bone.Position(); }
  Vec2 BoneOringinPos;

  void StateReset() override;
  void Dispose() override;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle(int sceneId);
  void OnUpdateHandle();
  void ChangeChairState(EChairState state);

  Ref<Armature> dbAnim;
  Bone Role1Bone;
  EChairState chairState = EChairState::Invalid;
  bool ifNotCurSceneShow = false;
  bool ifInit = false;
  Ref<KiruHolderDecorator> holderA;
  Ref<KiruHolderDecorator> holderB;
  HeldSound chairClip;
};

// Rides along with the hotel's rocking chair: it keeps the offset that it had to the chair's bone at rest.
class HotelRockChairPosSync_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void AddEvent() override;
  void OnSceneLoadedHandle(int sceneId);
  void OnUpdateHandle();

  Ref<HotelRockChair_CB> rockChair;
  bool ifIinit = false;
  bool ifNotCurSceneShow = false;
  Vec2 OriginPos{0};
};

}  // namespace kiru
