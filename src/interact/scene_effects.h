#pragma once

#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace kiru {

class IKiruUnit;
class Material;

// Short effects in front of the current venue, `Effects()`. Each clears itself away.
class SceneEffects : public Object {
 public:
  // Finds the effects' templates under the interaction root.
  void Init(Node& kiruRoot);

  void PlaySmokeEffAtPos(Vec3 position, Vec3 scale = Vec3(1));
  void PlayStarEffAtPos(Vec3 position, Vec3 scale = Vec3(1));
  void PlayFlareEffAtPos(Vec3 position, Vec3 scale = Vec3(1));
  void PlayExplodeEffAtPos(Vec3 position, std::optional<Color> color = {}, Vec3 scale = Vec3(1));
  void PlayWaterSplashAtPos(Vec3 position, Vec3 scale = Vec3(1));
  void PlayClothesEffAtPos(Vec3 position, Vec3 scale = Vec3(1));
  // Steam that follows the unit for a while.
  void PlayFoodSmoke(Ref<IKiruUnit> unit, Vec3 scale = Vec3(1));

  // The inactive template of running water, for those who copy it.
  Ref<Node> FlowTemplate() const { return ps_flow; }
  // The plain material that a sprite gets back when it leaves the water.
  Ref<Material> SpMatDef() const { return spMatDef; }

 private:
  void OnDestroy() override;
  Ref<Node> Copy(const Node& effect, Vec3 position, Vec3 scale);
  void Show(Ref<Node> copy, float seconds);
  Ref<Node> CopyInFront(const Node& effect, Vec3 position, Vec3 scale);
  Routine FoodSmokeRoutine(Ref<Node> smoke, Ref<IKiruUnit> unit);

  Ref<Node> ps_smoke, ps_star, ps_flare, ps_foodSmoke, ps_flow, effExplode, effClothes, effSplash;
  Ref<Material> spMatDef;
  std::vector<Ref<Node>> copies_;
};

SceneEffects& Effects();

}  // namespace kiru
