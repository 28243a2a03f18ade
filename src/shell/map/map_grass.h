#pragma once

#include <string>

#include "shell/map/map_object.h"

namespace kiru {

class Armature;

class MapGrassView final : public MapUnitView {
 public:
  explicit MapGrassView(const Node& node);
  int Reorder(int baseOrder) override;
  // Rustles, from the start even if it is rustling already.
  void EnterTriggerState();

 private:
  void SetUp() override;
  void OnAnimStateHandler(const std::string& animation);

  Ref<Armature> AnimGrass;
};

// A tuft that rustles when the avatar walks through it.
class MapGrass final : public MapObject {
 public:
  using MapObject::MapObject;
  Ref<MapGrassView> GrassView;

 private:
  void InitView() override { GrassView = MakeView<MapGrassView>(); }
  void OnCollideWithPlayer() override { GrassView->EnterTriggerState(); }
};

}  // namespace kiru
