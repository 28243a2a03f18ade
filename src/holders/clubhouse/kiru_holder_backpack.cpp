/*
 * Lets the base class place the thing, then shifts it so that its drop point lands where its root
 * was.
 */
#include "holders/clubhouse/kiru_holder_backpack.h"

#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {

Ref<Node> KiruHolderBackpack::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                bool ifOrder) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // A root at (2, 3) with an offset of (0.5, -1) moves to (1.5, 4). A refused placing is left
  // alone.
  if (root) placer.TrsKiru()->SetXY(Vec2(placer.TrsKiru()->Position()) - placer.DropNodeOffset());
  return root;
}

}  // namespace kiru
