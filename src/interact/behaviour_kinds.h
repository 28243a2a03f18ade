#pragma once

// Every kind of behaviour, view, unit and scene, with the names by which content asks for them. The baker
// includes this header too, so it depends on nothing else of the game. Table rows store the values: never
// renumber them. Include it only where the members are named; behaviour_ids.h declares the kinds.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "interact/behaviour_ids.h"

namespace kiru {

// The names of an enumeration's members, indexed by value.
template <class Kind>
struct KindNames;

namespace detail {

constexpr bool IsNumberedInTurn(std::initializer_list<int> values) {
  int expected = 0;
  for (const int value : values) {
    if (value != expected++) return false;
  }
  return true;
}

}  // namespace detail

// Each kind is one table, `X(member, value)` a line, from which both the enumeration and its names are made:
// a member cannot come without its name. Members are numbered in turn from 0, so that a name's place is its
// value.
#define KIRU_KIND_MEMBER(member, value) member = value,
#define KIRU_KIND_NAME(member, value) #member,
#define KIRU_KIND_VALUE(member, value) value,
#define KIRU_KIND_TABLE(Kind, TABLE)                                    \
  enum class Kind { TABLE(KIRU_KIND_MEMBER) };                          \
  template <>                                                           \
  struct KindNames<Kind> {                                              \
    static constexpr std::string_view kAll[] = {TABLE(KIRU_KIND_NAME)}; \
  };                                                                    \
  static_assert(detail::IsNumberedInTurn({TABLE(KIRU_KIND_VALUE)}), #Kind " skips or repeats a value")

// How a released unit falls.
#define KIRU_DROPPER_TYPES(X) \
  X(Invalid, 0)               \
  X(Role, 1)                  \
  X(RoleClothes, 2)           \
  X(Normal, 3)                \
  X(Balloon, 4)               \
  X(RoleHeadwear, 5)
KIRU_KIND_TABLE(EDropperType, KIRU_DROPPER_TYPES);

// What takes other units onto itself. `Anma` is the massage bed (anmo), `PingpangPlat` the table-tennis
// table.
#define KIRU_HOLDER_TYPES(X)        \
  X(Invalid, 0)                     \
  X(RoleHolder, 1)                  \
  X(FakeRoleHolder, 2)              \
  X(NoHeadEmptyBodyFakeRole, 3)     \
  X(OnlyHeadwearRoleModelHolder, 4) \
  X(AreaDropperHolder, 5)           \
  X(Normal, 6)                      \
  X(ReplaceHolder, 7)               \
  X(ChangingRoomCenterWall, 8)      \
  X(Stretcher, 9)                   \
  X(PostCardWall, 10)               \
  X(MedalFrame, 11)                 \
  X(BandMedal, 12)                  \
  X(FoodPlate, 13)                  \
  X(Dustbin, 14)                    \
  X(NRoleNItems, 15)                \
  X(Bouncing, 16)                   \
  X(SingleBar, 17)                  \
  X(DoubleBar, 18)                  \
  X(Anma, 19)                       \
  X(HorseFence, 20)                 \
  X(NItemNRoleDropper, 21)          \
  X(Toilet, 22)                     \
  X(RaceHorse, 23)                  \
  X(MultiRangeAreaDropper, 24)      \
  X(Playground, 25)                 \
  X(MoveCam, 26)                    \
  X(RewardPlatform, 27)             \
  X(PingpangPlat, 28)               \
  X(Photograph, 29)                 \
  X(NormalDart, 30)                 \
  X(PlacePlayEff, 31)               \
  X(Pole, 32)                       \
  X(SwimmingJudge, 33)              \
  X(MultiPoints, 34)                \
  X(SwimmingPoolDropper, 35)        \
  X(JumpPlate, 36)                  \
  X(BouncingJumpPlate, 37)          \
  X(Barbell, 38)                    \
  X(LeftJumpPlate, 39)              \
  X(Rings, 40)                      \
  X(BarPad, 41)                     \
  X(ReverseBarpad, 42)              \
  X(ArrowTarget, 43)                \
  X(BackPack, 44)                   \
  X(BasketballFrame, 45)            \
  X(TCase, 46)
KIRU_KIND_TABLE(EHolderType, KIRU_HOLDER_TYPES);

// How a unit is picked up and moved.
#define KIRU_DRAGGER_TYPES(X)   \
  X(Invalid, 0)                 \
  X(ClothesDragger, 1)          \
  X(HeadwearDragger, 2)         \
  X(RoleDragger, 3)             \
  X(Normal, 4)                  \
  X(FakeRoleDragger, 5)         \
  X(EmptyHeadNoBodyFakeRole, 6) \
  X(EmptyBodyNoHeadFakeRole, 7) \
  X(PulseEffect, 8)             \
  X(RaceHorse, 9)               \
  X(Arrow, 10)                  \
  X(HorseWaterPot, 11)
KIRU_KIND_TABLE(EDraggerType, KIRU_DRAGGER_TYPES);

#define KIRU_CLICKABLE_TYPES(X) X(Invalid, 0)
KIRU_KIND_TABLE(EClickableType, KIRU_CLICKABLE_TYPES);

// How a dragged unit is set down on a holder.
#define KIRU_PLACER_TYPES(X) \
  X(Invalid, 0)              \
  X(RolePlacer, 1)           \
  X(RoleRelatedPlacer, 2)    \
  X(RoleClothes, 3)          \
  X(RoleHeadWear, 4)         \
  X(RoleHandable, 5)         \
  X(Normal, 6)               \
  X(balloon, 7)              \
  X(Postcard, 8)             \
  X(Medal, 9)                \
  X(HorseFence, 10)          \
  X(Saddle, 11)              \
  X(GroundDeco, 12)          \
  X(PingpangNet, 13)         \
  X(Dart, 14)                \
  X(PoleCover, 15)           \
  X(RoleRelatedHeadwear, 16) \
  X(BandageGlove, 17)        \
  X(Arrow, 18)               \
  X(Barbell, 19)
KIRU_KIND_TABLE(EPlacerType, KIRU_PLACER_TYPES);

#define KIRU_GENERATE_TYPES(X) X(Invalid, 0)
KIRU_KIND_TABLE(EGenerateType, KIRU_GENERATE_TYPES);

// Scene props: whatever answers a tap in a way of its own.
#define KIRU_CUSTOM_TYPES(X)       \
  X(Invalid, 0)                    \
  X(DoNothing, 1)                  \
  X(Light_Ctrl_Receiver, 2)        \
  X(Click_Light_Intensity_Ctrl, 3) \
  X(ClickChangeImage, 4)           \
  X(DaytimeReceiveDaytime, 5)      \
  X(ChangeSunMoon, 6)              \
  X(MultiHolderCtrl, 7)            \
  X(AnimatorTakeTurn, 8)           \
  X(DBPlant, 9)                    \
  X(CaseDoor, 10)                  \
  X(InitTransformData, 11)         \
  X(AnimatorChange, 12)            \
  X(CaseDoorState, 13)             \
  X(ChangingRoomCurtain, 14)       \
  X(CurtainStatChange, 15)         \
  X(ClockBroadcast, 16)            \
  X(SyncClock, 17)                 \
  X(PowderContainer, 18)           \
  X(MoveCamera, 19)                \
  X(Marker, 20)                    \
  X(MinigameToy, 21)               \
  X(Closestool, 22)                \
  X(DragInfItems, 23)              \
  X(ClickChangeShowHide, 24)       \
  X(GameCtrl, 25)                  \
  X(GametoyCtrl, 26)               \
  X(CheerToy, 27)                  \
  X(MarkerExtra, 28)               \
  X(CameraFlare, 29)               \
  X(Photo, 30)                     \
  X(PlayEffImme, 31)               \
  X(OnOffChange, 32)               \
  X(SwimmingValve, 33)             \
  X(PoolCover, 34)                 \
  X(PoolValve, 35)                 \
  X(BaseballShooter, 36)           \
  X(PostcardGame, 37)              \
  X(ClickChangeSpImg, 38)          \
  X(PostcardToy, 39)
KIRU_KIND_TABLE(ECustomType, KIRU_CUSTOM_TYPES);

// What a falling unit lands on.
#define KIRU_CATCHER_TYPES(X) \
  X(Invalid, 0)               \
  X(Normal, 1)                \
  X(Balloon, 2)               \
  X(MovingCam, 3)             \
  X(Playground, 4)            \
  X(DropPlayEff, 5)
KIRU_KIND_TABLE(EDropperCatcherType, KIRU_CATCHER_TYPES);

// Where a unit goes once it is eaten or binned.
#define KIRU_ROLLBACK_TYPES(X) \
  X(Invalid, 0)                \
  X(Holder, 1)                 \
  X(Dispose, 2)                \
  X(Default, 3)
KIRU_KIND_TABLE(ERollbackType, KIRU_ROLLBACK_TYPES);

// What eating does to a unit.
#define KIRU_EAT_TYPES(X) \
  X(Invalid, 0)           \
  X(Normal, 1)            \
  X(Nothing, 2)
KIRU_KIND_TABLE(EEatType, KIRU_EAT_TYPES);

// How a unit is drawn: the `assetType` of its asset row.
#define KIRU_VIEW_TYPES(X)       \
  X(Invalid, 0)                  \
  X(Role, 1)                     \
  X(Clothes, 2)                  \
  X(Sprites, 3)                  \
  X(Custom, 4)                   \
  X(Skeleton, 5)                 \
  X(NoHeadEmptyRoleModel, 6)     \
  X(HeadWear, 7)                 \
  X(NoBodyEmptyHeadRoleModel, 8) \
  X(ForeBackHeadwear, 9)         \
  X(NormalFakeRole, 10)
KIRU_KIND_TABLE(EKiruViewType, KIRU_VIEW_TYPES);

#define KIRU_UNIT_TYPES(X) \
  X(Invalid, 0)            \
  X(Normal, 1)
KIRU_KIND_TABLE(EKiruUnitType, KIRU_UNIT_TYPES);

#define KIRU_SCENE_TYPES(X) \
  X(Invalid, 0)             \
  X(Normal, 1)
KIRU_KIND_TABLE(EKiruSceneType, KIRU_SCENE_TYPES);

// Empty for a value that is no member.
template <class Kind>
constexpr std::string_view KindName(Kind kind) {
  const std::span<const std::string_view> names = KindNames<Kind>::kAll;
  const auto index = static_cast<std::size_t>(kind);
  return index < names.size() ? names[index] : std::string_view{};
}

#undef KIRU_KIND_TABLE
#undef KIRU_KIND_VALUE
#undef KIRU_KIND_NAME
#undef KIRU_KIND_MEMBER

}  // namespace kiru
