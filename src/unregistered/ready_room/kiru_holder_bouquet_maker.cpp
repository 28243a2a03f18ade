/*
 * Swaps two matching flowers on a holder for the bouquet that a small table gives for them. A
 * flower set down directly and one that has finished dropping both end in PutOnCheck, which looks
 * for a partner among the held units and then carries out the exchange through events.
 */
#include "unregistered/ready_room/kiru_holder_bouquet_maker.h"

#include <algorithm>
#include <array>

#include "framework/audio/audio_module.h"
#include "interact/model/kiru_scene.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_effects.h"

namespace kiru {
namespace {

// A row must have the smaller id first, since the lookup sorts its pair; a row the other way round
// would never match.
struct Bouquet {
  int lowerFlower, higherFlower, bouquet;
};
constexpr std::array<Bouquet, 3> kBouquets{{
    {13054, 13055, 13074},
    {13054, 13056, 13073},
    {13055, 13056, 13072},
}};
constexpr SoundId kBouquetMade{22008};

}  // namespace

bool KiruHolderBouquetMaker::GetMixerBouquet(int a, int b, int& bouquetId) {
  // For 13056 and 13054 the sorted pair is 13054 and 13056, which gives 13073. Two equal ids match
  // no row.
  const auto [lower, higher] = std::minmax(a, b);
  const auto* found = std::ranges::find_if(kBouquets, [&](const Bouquet& entry) {
    return entry.lowerFlower == lower && entry.higherFlower == higher;
  });
  bouquetId = found == kBouquets.end() ? 0 : found->bouquet;
  return bouquetId != 0;
}

Ref<Node> KiruHolderBouquetMaker::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                    bool ifOrder) {
  const Ref<Node> root = KiruHolderAreaDropper::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // What comes through the drop area is looked at once it has landed.
  if (root && !IsOnDropArea(hit)) PutOnCheck(placer);
  return root;
}

void KiruHolderBouquetMaker::PutOnCheck(Placer& placer) {
  const int flower = placer.KiruUnitCfg().id;
  int bouquetId = 0;
  Ref<IKiruUnit> partner;
  for (const Ref<IKiruUnit>& held : ContainedUnits().Values()) {
    if (held->UnitIndex() != placer.UnitIndex() &&
        GetMixerBouquet(flower, held->KiruUnitCfg().id, bouquetId)) {
      partner = held;
      // Stop at the first match: a further lookup would overwrite bouquetId, with 0 if that pair
      // makes nothing.
      break;
    }
  }
  if (!partner) return;

  // Read before the events below send the partner home, so that the smoke and the bouquet appear
  // where it stood.
  const Vec3 at = partner->TrsKiru()->Position();
  Effects().PlaySmokeEffAtPos(at);
  const KiruIndex placerIndex = placer.UnitIndex();
  const KiruIndex partnerIndex = partner->UnitIndex();
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(partnerIndex);
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(placerIndex);
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(placerIndex);
  Events().Dispatch<EGameEvent::ROLLBACK_TARGET_UNIT>(partnerIndex);

  const Ref<IKiruUnit> bouquet = UnitInScene()->SpawnUnit(bouquetId);
  // The position must be set before the last event, since the bouquet drops from there.
  bouquet->TrsKiru()->SetPosition(at);
  Audio().PlaySound(kBouquetMade);
  Events().Dispatch<EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP>(bouquet->UnitIndex());
}

}  // namespace kiru
