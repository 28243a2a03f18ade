#pragma once

#include <string>

#include "shell/map/map_object.h"

namespace kiru {

class Armature;

class MapPlantView final : public MapUnitView {
 public:
  explicit MapPlantView(const Node& node);
  int Reorder(int baseOrder) override;
  // Shakes, unless it is shaking already.
  void EnterTriggerState();

  // Some tree's gift is falling. Meanwhile no other tree gives one, and no door opens.
  static bool IfGiftDropping();
  // The gift roll is a number from 1 up to but not including this: one more than all the weights together.
  int RandomMaxVal();

 private:
  void SetUp() override;
  void OnAnimStateHandler(const std::string& animation);

  bool RollGift();

  Ref<Armature> AnimTree;
  bool ifTriggerAnim = false;  // A shake is playing.
  int randomMaxVal = 0;        // Until the first roll.
};

// A tree that shakes when the avatar walks into it, and sometimes drops a gift.
class MapPlant final : public MapObject {
 public:
  using MapObject::MapObject;
  Ref<MapPlantView> PlantView;

 private:
  void InitView() override { PlantView = MakeView<MapPlantView>(); }
  void OnCollideWithPlayer() override { PlantView->EnterTriggerState(); }
};

}  // namespace kiru
