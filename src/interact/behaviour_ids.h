#pragma once

// What a behaviour id says: its category, and the number of its kind. The kinds are only declared here, so
// that whatever merely passes them on is not built again when a kind is added; behaviour_kinds.h has their
// members.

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

// The kinds of each category, and of views, units and scenes: see behaviour_kinds.h.
enum class EDropperType;
enum class EHolderType;
enum class EDraggerType;
enum class EClickableType;
enum class EPlacerType;
enum class EGenerateType;
enum class ECustomType;
enum class EDropperCatcherType;
enum class ERollbackType;
enum class EEatType;
enum class EKiruViewType;
enum class EKiruUnitType;
enum class EKiruSceneType;

}  // namespace kiru
