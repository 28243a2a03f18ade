#include <gmock/gmock.h>

#include <bit>
#include <map>

#include "app/kinds.h"
#include "engine/engine.h"
#include "framework/data/data_manager.h"
#include "interact/behaviour_kinds.h"
#include "interact/kind_registry.h"

// Every kind of behaviour and view that can do something in play is found somewhere in the town.
namespace kiru {
namespace {

// A kind of behaviour, by its category's bit and its number; views are in a category of their own.
using KindKey = std::pair<int, int>;
constexpr int kViews = -1;

int BitOf(EKiruBehaviourType category) { return std::countr_zero(static_cast<unsigned>(category)); }

// Registered kinds that the town has no need of. Two do nothing in play by design: a stand-in for a game's
// toy that only traces its taps, and the behaviour that does nothing. Balloons rise only once they are blown
// up, and no kind of the town blows them up. The role-first placers of outfits and hats carry nothing that a
// role could put on, since a role takes only what a role-related placer carries, and a holder that has what
// they carry leaves it to the scene's drawing order, as though it were loose.
template <class Kind>
bool NeededNowhere(Kind kind) {
  const KindKey unneeded[] = {
      {BitOf(CategoryOf(ECustomType{})), int(ECustomType::DoNothing)},
      {BitOf(CategoryOf(ECustomType{})), int(ECustomType::MinigameToy)},
      {BitOf(CategoryOf(EDropperType{})), int(EDropperType::Balloon)},
      {BitOf(CategoryOf(EDropperCatcherType{})), int(EDropperCatcherType::Balloon)},
      {BitOf(CategoryOf(EPlacerType{})), int(EPlacerType::balloon)},
      {BitOf(CategoryOf(EPlacerType{})), int(EPlacerType::RoleClothes)},
      {BitOf(CategoryOf(EPlacerType{})), int(EPlacerType::RoleHeadWear)},
  };
  return std::ranges::find(unneeded, KindKey{BitOf(CategoryOf(kind)), int(kind)}) != std::end(unneeded);
}

// The registered kinds of one enumeration that the town should use, with their names.
template <class Kind>
void AddRegistered(const KindRegistry& registry, std::map<KindKey, std::string>& kinds,
                   std::string_view family) {
  constexpr auto& names = KindNames<Kind>::kAll;
  const int bit = BitOf(CategoryOf(Kind{}));
  for (int kind = 1; kind < int(std::size(names)); ++kind) {
    if (!registry.HasBehaviour(bit * 10000 + kind * 100 + 1) || NeededNowhere(Kind(kind))) continue;
    kinds[{bit, kind}] = fmt::format("the {} {}", family, names[kind]);
  }
}

TEST(TownKinds, EveryKindThatCanDoSomethingInPlayIsUsed) {
  KindRegistry registry;
  RegisterKinds(registry);
  std::map<KindKey, std::string> unused;
  AddRegistered<EDropperType>(registry, unused, "dropper");
  AddRegistered<EHolderType>(registry, unused, "holder");
  AddRegistered<EDraggerType>(registry, unused, "dragger");
  AddRegistered<EPlacerType>(registry, unused, "placer");
  AddRegistered<ECustomType>(registry, unused, "prop");
  AddRegistered<EDropperCatcherType>(registry, unused, "catcher");
  AddRegistered<ERollbackType>(registry, unused, "rollback");
  AddRegistered<EEatType>(registry, unused, "eatable");
  for (int view = 1; view < int(std::size(KindNames<EKiruViewType>::kAll)); ++view) {
    if (registry.HasView(EKiruViewType(view)))
      unused[{kViews, view}] = fmt::format("the view {}", KindNames<EKiruViewType>::kAll[view]);
  }
  ASSERT_TRUE(unused.contains({BitOf(EKiruBehaviourType::Holder), int(EHolderType::Normal)}));

  // The game's own pack has a unit row for each thing that a venue places, and for each that one of them
  // names: what a role wears, what a source hands out, what a camera prints.
  const Engine engine({.pack = Pack(KIRU_PACK)});
  Tables().LoadAll();
  for (const auto& [id, unit] : Tables().p_kiruUnit.Dict) {
    if (const kiruAssetItem* asset = Tables().p_kiruAsset.Dict.Find(unit.unitAssetID))
      unused.erase({kViews, asset->assetType});
    for (const int behaviour : unit.behaviourID)
      unused.erase({BitOf(BehaviourCategoryOf(behaviour)), BehaviourKindOf<int>(behaviour)});
  }
  for (const auto& [key, name] : unused) ADD_FAILURE() << name << " is used nowhere in the town";
}

}  // namespace
}  // namespace kiru
