/*
 * Moves a placed object into one of several boxes and tilts it at random. Init reads the boxes
 * from the children of "areas". SetPlacerOnHolder lets the base place the photo first, then picks
 * a box with NearestArea and clamps the photo's position to it.
 */
#include "unregistered/seashore_extras/kiru_holder_photo_shelf.h"

#include <algorithm>

#include "engine/core/random.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {
using Shelf = KiruHolderPhotoShelf;
}  // namespace

float Shelf::PhotoArea::GetTargetPosDisRoot(Vec3 target) const {
  return glm::distance(Vec2(target), Vec2(Root->Position()));
}

Vec2 Shelf::PhotoArea::GetAreaNearestPos(Vec3 target) const {
  // The corners may be given either way round.
  const Vec2 a = trsMin->Position(), b = trsMax->Position();
  // With corners (0, 0) and (4, 2), a target of (5, 1) gives (4, 1), and a point inside is
  // unchanged. std::clamp needs its lower bound first, hence the min and max.
  return {std::clamp(target.x, std::min(a.x, b.x), std::max(a.x, b.x)),
          std::clamp(target.y, std::min(a.y, b.y), std::max(a.y, b.y))};
}

void Shelf::Init() {
  KiruHolderDecorator::Init();
  for (const Ref<Node>& area : TrsKiru()->Require("areas")->Children()) {
    areas.emplace_back(area, area->Require("min"), area->Require("max"));
  }
}

// The pointer leads into areas and is no longer valid once Dispose clears them; null means there
// are none.
const Shelf::PhotoArea* Shelf::NearestArea(Vec3 position) const {
  const PhotoArea* nearest = nullptr;
  float nearestDistance = 0;
  // The first of equally near areas wins.
  for (const PhotoArea& area : areas) {
    // Nearness is measured to each area's root node, not to the edges of its box.
    const float distance = area.GetTargetPosDisRoot(position);
    if (!nearest || distance < nearestDistance) {
      nearest = &area;
      nearestDistance = distance;
    }
  }
  return nearest;
}

Ref<Node> Shelf::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool /*ifOrder*/) {
  const Ref<Node> root = KiruHolderDecorator::SetPlacerOnHolder(hit, placer, holdTypeId, false);
  if (!root) return {};
  Node& photo = *placer.TrsKiru();
  // A board with no areas keeps the photo where the base put it.
  if (const PhotoArea* area = NearestArea(photo.Position())) {
    // Only x and y come from the box; z is set to 0.
    photo.SetPosition(Vec3(area->GetAreaNearestPos(photo.Position()), 0));
  }
  photo.SetLocalEuler({0, 0, Random().Range(RandomRotRange.x, RandomRotRange.y)});
  return root;
}

void Shelf::Dispose() {
  for (PhotoArea& area : areas) area.Dispose();
  areas.clear();
  KiruHolderDecorator::Dispose();
}

}  // namespace kiru
