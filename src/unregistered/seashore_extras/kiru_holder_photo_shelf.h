#pragma once

#include <memory>
#include <vector>

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A board that photos are pinned to. A photo stays about where it was let go, pulled into the nearest of the
// board's areas, and hangs a little askew.
class KiruHolderPhotoShelf final : public KiruHolderDecorator {
 public:
  // One box of the board, between two opposite corners.
  class PhotoArea {
   public:
    PhotoArea(Ref<Node> root, Ref<Node> min, Ref<Node> max) : Root(root), trsMin(min), trsMax(max) {}

    // In the x-y plane, to the area's own node.
    float GetTargetPosDisRoot(Vec3 target) const;
    // The point of the box nearest the target.
    Vec2 GetAreaNearestPos(Vec3 target) const;
    void Dispose() {}

    Ref<Node> Root, trsMin, trsMax;
  };

  // Of the tilt, in degrees.
  static constexpr Vec2 RandomRotRange{-20, 20};

  using KiruHolderDecorator::KiruHolderDecorator;

  Ref<Node> SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) override;
  void Dispose() override;

  const std::vector<PhotoArea>& Areas() const { return areas; }

 protected:
  // Before the default contents are placed, so that they too are pinned up.
  void Init() override;

 private:
  const PhotoArea* NearestArea(Vec3 position) const;

  std::vector<PhotoArea> areas;
};

}  // namespace kiru
