#pragma once

#include "engine/core/math.h"
#include "shell/map/map_object.h"

namespace kiru {

class Armature;
class SpriteRenderer;

// A walker's figure and its shadow.
class MapRoleView : public MapUnitView {
 public:
  explicit MapRoleView(const Node& node);
  int Reorder(int baseOrder) override;

 private:
  Ref<Armature> AnimRole;
  Ref<SpriteRenderer> spShadow;
};

// Someone who walks about, and so is sorted afresh in every frame.
class MapEntity : public MapObject {
 public:
  using MapObject::MapObject;

 protected:
  // The avatar and the townspeople each make their own.
  void InitView() override {}
};

class MapPlayerView final : public MapRoleView {
 public:
  using MapRoleView::MapRoleView;
};

// The avatar.
class MapEntityPlayer final : public MapEntity {
 public:
  using MapEntity::MapEntity;
  Ref<MapPlayerView> PlayerView;

 private:
  void InitView() override { PlayerView = MakeView<MapPlayerView>(); }
  void AddEvent() override;
  void RemoveEvent() override;
  void ResetPlayerBigmapPosHandle(Vec3 position);
};

}  // namespace kiru
