#pragma once

// Every kind of behaviour, view, unit and scene, with the names by which content asks for them. The baker
// includes this header too, so it depends on nothing else of the game. Table rows store the values: never
// renumber them.

#include <cstddef>
#include <span>
#include <string_view>

namespace kiru {

// The categories of behaviour, as flags: a unit's `BehaviourType` is the union of those in its chain.
enum class EKiruBehaviourType {
  Invalid = 1 << 0,
  Dropper = 1 << 1,
  Holder = 1 << 2,
  Dragger = 1 << 3,
  Clickable = 1 << 4,
  Placer = 1 << 5,
  Generate = 1 << 6,
  Custom = 1 << 7,
  DropperCatcher = 1 << 8,
  Rollback = 1 << 9,
  Eatable = 1 << 10,
};

constexpr EKiruBehaviourType operator|(EKiruBehaviourType a, EKiruBehaviourType b) {
  return static_cast<EKiruBehaviourType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(EKiruBehaviourType flags, EKiruBehaviourType flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// A behaviour id is category * 10000 + kind * 100 + variant, where the category is the index of its flag:
// 20601 is the first variant of holder kind 6. The whole id is the key of the behaviour's row.
constexpr EKiruBehaviourType BehaviourCategoryOf(int behaviourId) {
  return static_cast<EKiruBehaviourType>(1u << (behaviourId / 10000 & 31));
}

template <class Kind>
constexpr Kind BehaviourKindOf(int behaviourId) {
  return static_cast<Kind>(behaviourId / 100 % 100);
}

// How a released unit falls.
enum class EDropperType {
  Invalid = 0,
  Role = 1,
  RoleClothes = 2,
  Normal = 3,
  Balloon = 4,
  RoleHeadwear = 5,
};

// What takes other units onto itself. `Anma` is the massage bed (anmo), `PingpangPlat` the table-tennis
// table.
enum class EHolderType {
  Invalid = 0,
  RoleHolder = 1,
  FakeRoleHolder = 2,
  NoHeadEmptyBodyFakeRole = 3,
  OnlyHeadwearRoleModelHolder = 4,
  AreaDropperHolder = 5,
  Normal = 6,
  ReplaceHolder = 7,
  ChangingRoomCenterWall = 8,
  Stretcher = 9,
  PostCardWall = 10,
  MedalFrame = 11,
  BandMedal = 12,
  FoodPlate = 13,
  Dustbin = 14,
  NRoleNItems = 15,
  Bouncing = 16,
  SingleBar = 17,
  DoubleBar = 18,
  Anma = 19,
  HorseFence = 20,
  NItemNRoleDropper = 21,
  Toilet = 22,
  RaceHorse = 23,
  MultiRangeAreaDropper = 24,
  Playground = 25,
  MoveCam = 26,
  RewardPlatform = 27,
  PingpangPlat = 28,
  Photograph = 29,
  NormalDart = 30,
  PlacePlayEff = 31,
  Pole = 32,
  SwimmingJudge = 33,
  MultiPoints = 34,
  SwimmingPoolDropper = 35,
  JumpPlate = 36,
  BouncingJumpPlate = 37,
  Barbell = 38,
  LeftJumpPlate = 39,
  Rings = 40,
  BarPad = 41,
  ReverseBarpad = 42,
  ArrowTarget = 43,
  BackPack = 44,
  BasketballFrame = 45,
  TCase = 46,
};

// How a unit is picked up and moved.
enum class EDraggerType {
  Invalid = 0,
  ClothesDragger = 1,
  HeadwearDragger = 2,
  RoleDragger = 3,
  Normal = 4,
  FakeRoleDragger = 5,
  EmptyHeadNoBodyFakeRole = 6,
  EmptyBodyNoHeadFakeRole = 7,
  PulseEffect = 8,
  RaceHorse = 9,
  Arrow = 10,
  HorseWaterPot = 11,
};

enum class EClickableType { Invalid = 0 };

// How a dragged unit is set down on a holder.
enum class EPlacerType {
  Invalid = 0,
  RolePlacer = 1,
  RoleRelatedPlacer = 2,
  RoleClothes = 3,
  RoleHeadWear = 4,
  RoleHandable = 5,
  Normal = 6,
  balloon = 7,
  Postcard = 8,
  Medal = 9,
  HorseFence = 10,
  Saddle = 11,
  GroundDeco = 12,
  PingpangNet = 13,
  Dart = 14,
  PoleCover = 15,
  RoleRelatedHeadwear = 16,
  BandageGlove = 17,
  Arrow = 18,
  Barbell = 19,
};

enum class EGenerateType { Invalid = 0 };

// Scene props: whatever answers a tap in a way of its own.
enum class ECustomType {
  Invalid = 0,
  DoNothing = 1,
  Light_Ctrl_Receiver = 2,
  Click_Light_Intensity_Ctrl = 3,
  ClickChangeImage = 4,
  DaytimeReceiveDaytime = 5,
  ChangeSunMoon = 6,
  MultiHolderCtrl = 7,
  AnimatorTakeTurn = 8,
  DBPlant = 9,
  CaseDoor = 10,
  InitTransformData = 11,
  AnimatorChange = 12,
  CaseDoorState = 13,
  ChangingRoomCurtain = 14,
  CurtainStatChange = 15,
  ClockBroadcast = 16,
  SyncClock = 17,
  PowderContainer = 18,
  MoveCamera = 19,
  Marker = 20,
  MinigameToy = 21,
  Closestool = 22,
  DragInfItems = 23,
  ClickChangeShowHide = 24,
  GameCtrl = 25,
  GametoyCtrl = 26,
  CheerToy = 27,
  MarkerExtra = 28,
  CameraFlare = 29,
  Photo = 30,
  PlayEffImme = 31,
  OnOffChange = 32,
  SwimmingValve = 33,
  PoolCover = 34,
  PoolValve = 35,
  BaseballShooter = 36,
  PostcardGame = 37,
  ClickChangeSpImg = 38,
  PostcardToy = 39,
};

// What a falling unit lands on.
enum class EDropperCatcherType {
  Invalid = 0,
  Normal = 1,
  Balloon = 2,
  MovingCam = 3,
  Playground = 4,
  DropPlayEff = 5,
};

// Where a unit goes once it is eaten or binned.
enum class ERollbackType {
  Invalid = 0,
  Holder = 1,
  Dispose = 2,
  Default = 3,
};

// What eating does to a unit.
enum class EEatType {
  Invalid = 0,
  Normal = 1,
  Nothing = 2,
};

// How a unit is drawn: the `assetType` of its asset row.
enum class EKiruViewType {
  Invalid = 0,
  Role = 1,
  Clothes = 2,
  Sprites = 3,
  Custom = 4,
  Skeleton = 5,
  NoHeadEmptyRoleModel = 6,
  HeadWear = 7,
  NoBodyEmptyHeadRoleModel = 8,
  ForeBackHeadwear = 9,
  NormalFakeRole = 10,
};

enum class EKiruUnitType { Invalid = 0, Normal = 1 };

enum class EKiruSceneType { Invalid = 0, Normal = 1 };

// The names of an enumeration's members, indexed by value.
template <class Kind>
struct KindNames;

template <>
struct KindNames<EDropperType> {
  static constexpr std::string_view kAll[] = {"Invalid", "Role",    "RoleClothes",
                                              "Normal",  "Balloon", "RoleHeadwear"};
};

template <>
struct KindNames<EHolderType> {
  static constexpr std::string_view kAll[] = {"Invalid",
                                              "RoleHolder",
                                              "FakeRoleHolder",
                                              "NoHeadEmptyBodyFakeRole",
                                              "OnlyHeadwearRoleModelHolder",
                                              "AreaDropperHolder",
                                              "Normal",
                                              "ReplaceHolder",
                                              "ChangingRoomCenterWall",
                                              "Stretcher",
                                              "PostCardWall",
                                              "MedalFrame",
                                              "BandMedal",
                                              "FoodPlate",
                                              "Dustbin",
                                              "NRoleNItems",
                                              "Bouncing",
                                              "SingleBar",
                                              "DoubleBar",
                                              "Anma",
                                              "HorseFence",
                                              "NItemNRoleDropper",
                                              "Toilet",
                                              "RaceHorse",
                                              "MultiRangeAreaDropper",
                                              "Playground",
                                              "MoveCam",
                                              "RewardPlatform",
                                              "PingpangPlat",
                                              "Photograph",
                                              "NormalDart",
                                              "PlacePlayEff",
                                              "Pole",
                                              "SwimmingJudge",
                                              "MultiPoints",
                                              "SwimmingPoolDropper",
                                              "JumpPlate",
                                              "BouncingJumpPlate",
                                              "Barbell",
                                              "LeftJumpPlate",
                                              "Rings",
                                              "BarPad",
                                              "ReverseBarpad",
                                              "ArrowTarget",
                                              "BackPack",
                                              "BasketballFrame",
                                              "TCase"};
};

template <>
struct KindNames<EDraggerType> {
  static constexpr std::string_view kAll[] = {"Invalid",
                                              "ClothesDragger",
                                              "HeadwearDragger",
                                              "RoleDragger",
                                              "Normal",
                                              "FakeRoleDragger",
                                              "EmptyHeadNoBodyFakeRole",
                                              "EmptyBodyNoHeadFakeRole",
                                              "PulseEffect",
                                              "RaceHorse",
                                              "Arrow",
                                              "HorseWaterPot"};
};

template <>
struct KindNames<EClickableType> {
  static constexpr std::string_view kAll[] = {"Invalid"};
};

template <>
struct KindNames<EPlacerType> {
  static constexpr std::string_view kAll[] = {"Invalid",
                                              "RolePlacer",
                                              "RoleRelatedPlacer",
                                              "RoleClothes",
                                              "RoleHeadWear",
                                              "RoleHandable",
                                              "Normal",
                                              "balloon",
                                              "Postcard",
                                              "Medal",
                                              "HorseFence",
                                              "Saddle",
                                              "GroundDeco",
                                              "PingpangNet",
                                              "Dart",
                                              "PoleCover",
                                              "RoleRelatedHeadwear",
                                              "BandageGlove",
                                              "Arrow",
                                              "Barbell"};
};

template <>
struct KindNames<EGenerateType> {
  static constexpr std::string_view kAll[] = {"Invalid"};
};

template <>
struct KindNames<ECustomType> {
  static constexpr std::string_view kAll[] = {"Invalid",
                                              "DoNothing",
                                              "Light_Ctrl_Receiver",
                                              "Click_Light_Intensity_Ctrl",
                                              "ClickChangeImage",
                                              "DaytimeReceiveDaytime",
                                              "ChangeSunMoon",
                                              "MultiHolderCtrl",
                                              "AnimatorTakeTurn",
                                              "DBPlant",
                                              "CaseDoor",
                                              "InitTransformData",
                                              "AnimatorChange",
                                              "CaseDoorState",
                                              "ChangingRoomCurtain",
                                              "CurtainStatChange",
                                              "ClockBroadcast",
                                              "SyncClock",
                                              "PowderContainer",
                                              "MoveCamera",
                                              "Marker",
                                              "MinigameToy",
                                              "Closestool",
                                              "DragInfItems",
                                              "ClickChangeShowHide",
                                              "GameCtrl",
                                              "GametoyCtrl",
                                              "CheerToy",
                                              "MarkerExtra",
                                              "CameraFlare",
                                              "Photo",
                                              "PlayEffImme",
                                              "OnOffChange",
                                              "SwimmingValve",
                                              "PoolCover",
                                              "PoolValve",
                                              "BaseballShooter",
                                              "PostcardGame",
                                              "ClickChangeSpImg",
                                              "PostcardToy"};
};

template <>
struct KindNames<EDropperCatcherType> {
  static constexpr std::string_view kAll[] = {"Invalid",   "Normal",     "Balloon",
                                              "MovingCam", "Playground", "DropPlayEff"};
};

template <>
struct KindNames<ERollbackType> {
  static constexpr std::string_view kAll[] = {"Invalid", "Holder", "Dispose", "Default"};
};

template <>
struct KindNames<EEatType> {
  static constexpr std::string_view kAll[] = {"Invalid", "Normal", "Nothing"};
};

template <>
struct KindNames<EKiruViewType> {
  static constexpr std::string_view kAll[] = {"Invalid",
                                              "Role",
                                              "Clothes",
                                              "Sprites",
                                              "Custom",
                                              "Skeleton",
                                              "NoHeadEmptyRoleModel",
                                              "HeadWear",
                                              "NoBodyEmptyHeadRoleModel",
                                              "ForeBackHeadwear",
                                              "NormalFakeRole"};
};

template <>
struct KindNames<EKiruUnitType> {
  static constexpr std::string_view kAll[] = {"Invalid", "Normal"};
};

template <>
struct KindNames<EKiruSceneType> {
  static constexpr std::string_view kAll[] = {"Invalid", "Normal"};
};

// Empty for a value that is no member.
template <class Kind>
constexpr std::string_view KindName(Kind kind) {
  const std::span<const std::string_view> names = KindNames<Kind>::kAll;
  const auto index = static_cast<std::size_t>(kind);
  return index < names.size() ? names[index] : std::string_view{};
}

static_assert(KindName(EDropperType::RoleHeadwear) == "RoleHeadwear");
static_assert(KindName(EHolderType::TCase) == "TCase");
static_assert(KindName(EDraggerType::HorseWaterPot) == "HorseWaterPot");
static_assert(KindName(EPlacerType::Barbell) == "Barbell");
static_assert(KindName(ECustomType::PostcardToy) == "PostcardToy");
static_assert(KindName(EDropperCatcherType::DropPlayEff) == "DropPlayEff");
static_assert(KindName(ERollbackType::Default) == "Default");
static_assert(KindName(EEatType::Nothing) == "Nothing");
static_assert(KindName(EKiruViewType::NormalFakeRole) == "NormalFakeRole");

}  // namespace kiru
