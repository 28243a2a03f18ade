#pragma once

#include <vector>

#include "holders/kiru_holder_normal.h"

namespace kiru {

class KiruHolderRoleNew;

// A bed that lays each role down to sleep on a place of its own: one child of "nodes" a sleeper. Once every
// place is taken it refuses more roles; a role taken off stands up with its limbs swinging again.
class KiruHolderHotelBed final : public KiruHolderNormal {
 public:
  using KiruHolderNormal::KiruHolderNormal;

  std::optional<int> CanPlacerPutOnThisHolder(Placer& placer) override;
  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  void Dispose() override;

 protected:
  void Init() override;
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;
  // However it leaves, its place is free again.
  void OnPlacerLeft(KiruIndex placer) override { Indexes.Remove(placer); }

 private:
  static Ref<KiruHolderRoleNew> RoleOf(KiruIndex unit);
  // The free place nearest to that point; the earlier one of two as near.
  std::optional<int> NearestFreePlace(Vec3 point) const;

  std::vector<Ref<Node>> lyingNodes;
  OrderedMap<KiruIndex, int> Indexes;
};

}  // namespace kiru
