/*
 * Pins postcards to a board. The normal holder does the placing and the bookkeeping; this class
 * then limits the position and adds a random tilt, which it takes off again when the card is
 * removed.
 */
#include "holders/clubhouse/kiru_holder_card_wall.h"

#include "engine/core/random.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {
// The largest tilt to either side, about the z axis.
constexpr float ROTATE_RANGE = 8;
}  // namespace

void KiruHolderCardWall::Init() {
  KiruHolderNormal::Init();
  min = TrsKiru()->Require("min");
  max = TrsKiru()->Require("max");
}

std::optional<int> KiruHolderCardWall::CanPlacerPutOnThisHolder(Placer& placer) {
  if (placer.PlacerType() != EPlacerType::Postcard) return std::nullopt;
  return KiruHolderNormal::CanPlacerPutOnThisHolder(placer);
}

Ref<Node> KiruHolderCardWall::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return root;
  Node& card = *placer.TrsKiru();
  // Limits the card's position, not its edges, so a card may overhang the corners. "min" must not
  // exceed "max" in x or y, as glm::clamp requires.
  card.SetXY(glm::clamp(Vec2(card.Position()), Vec2(min->Position()), Vec2(max->Position())));
  card.SetLocalEuler({0, 0, Random().Range(-ROTATE_RANGE, ROTATE_RANGE)});
  return root;
}

void KiruHolderCardWall::RemovePlacerFromHolderHandle(KiruIndex placer) {
  // Straightens the card before the base handles the removal. An unknown index skips this step but
  // still reaches the base.
  if (const Ref<IKiruUnit> card = ContainedUnits().ValueOr(placer)) card->TrsKiru()->SetLocalEuler(Vec3(0));
  KiruHolderNormal::RemovePlacerFromHolderHandle(placer);
}

}  // namespace kiru
