/*
 * Maps kinds to factories, so that units and views can be built from table data without naming
 * their classes. Add stores a small creating function under a key; Wrap and MakeView later find it
 * by the key worked out from an id or an asset row. The kinds must therefore be added before
 * anything is built.
 */
#pragma once

#include <map>
#include <utility>

#include "interact/model/kiru_unit.h"

namespace kiru {

// The overload is chosen by the enum's type and the value is ignored, so Add can work out the
// category from the kind it is given. A new kind enum needs an overload here before it can be
// added.
constexpr EKiruBehaviourType CategoryOf(EDropperType) { return EKiruBehaviourType::Dropper; }
constexpr EKiruBehaviourType CategoryOf(EHolderType) { return EKiruBehaviourType::Holder; }
constexpr EKiruBehaviourType CategoryOf(EDraggerType) { return EKiruBehaviourType::Dragger; }
constexpr EKiruBehaviourType CategoryOf(EClickableType) { return EKiruBehaviourType::Clickable; }
constexpr EKiruBehaviourType CategoryOf(EPlacerType) { return EKiruBehaviourType::Placer; }
constexpr EKiruBehaviourType CategoryOf(EGenerateType) { return EKiruBehaviourType::Generate; }
constexpr EKiruBehaviourType CategoryOf(ECustomType) { return EKiruBehaviourType::Custom; }
constexpr EKiruBehaviourType CategoryOf(EDropperCatcherType) { return EKiruBehaviourType::DropperCatcher; }
constexpr EKiruBehaviourType CategoryOf(ERollbackType) { return EKiruBehaviourType::Rollback; }
constexpr EKiruBehaviourType CategoryOf(EEatType) { return EKiruBehaviourType::Eatable; }

// Which class each kind of behaviour and view is. The app's kind tables fill it: `Kinds()`.
class KindRegistry {
 public:
  template <std::derived_from<IKiruUnit> Behaviour, class Kind>
  void Add(Kind kind) {
    // The category is part of the key because kinds of different enums can share a number: a
    // dropper kind 1 and a holder kind 1 are two entries. Adding the same kind again replaces the
    // earlier class.
    behaviours_[{CategoryOf(kind), static_cast<int>(kind)}] = [](Owned<IKiruUnit> inner,
                                                                 int id) -> Owned<IKiruUnit> {
      return Create<Behaviour>(std::move(inner), id);
    };
  }
  template <std::derived_from<IKiruView> View>
  void Add(EKiruViewType kind) {
    views_[kind] = [](Ref<Node> parent, const kiruAssetItem& asset) -> Owned<IKiruView> {
      return Create<View>(parent, asset);
    };
  }

  bool HasBehaviour(int behaviourId) const { return behaviours_.contains(KeyOf(behaviourId)); }
  bool HasView(EKiruViewType kind) const { return views_.contains(kind); }
  // Both throw when the kind has no class.
  Owned<IKiruUnit> Wrap(Owned<IKiruUnit> inner, int behaviourId) const;
  Owned<IKiruView> MakeView(Ref<Node> parent, const kiruAssetItem& asset) const;

 private:
  using BehaviourKey = std::pair<EKiruBehaviourType, int>;
  // Must yield the same pair that Add stores, or a kind that was added would not be found.
  static BehaviourKey KeyOf(int id) { return {BehaviourCategoryOf(id), BehaviourKindOf<int>(id)}; }

  // Plain function pointers, so the lambdas in Add can capture nothing.
  std::map<BehaviourKey, Owned<IKiruUnit> (*)(Owned<IKiruUnit>, int)> behaviours_;
  std::map<EKiruViewType, Owned<IKiruView> (*)(Ref<Node>, const kiruAssetItem&)> views_;
};

KindRegistry& Kinds();

}  // namespace kiru
