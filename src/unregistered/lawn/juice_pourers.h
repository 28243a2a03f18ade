#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/render/material.h"
#include "framework/app/sprite_cache.h"
#include "unregistered/hotel/kiru_dragger_garden_seed_bag.h"
#include "unregistered/seashore/kiru_dragger_water_container.h"

namespace kiru {

class Renderer;
class Sprite;
class SpriteRenderer;

// The juice bar's jug: it takes the blender's fruit while it stands on the blender, and pours that juice.
// Row: relatedIntVals the unit rows it may fill.
class KiruDraggerMixerCup final : public KiruDraggerGardenSeedBag {
 public:
  static constexpr int kFirstFruit = 12062;
  static constexpr std::string_view IMG_AB_NAME = "images/kiruscene/lawn/";
  static constexpr std::string_view COLOR_PROP_NAME = "_Color";

  using KiruDraggerGardenSeedBag::KiruDraggerGardenSeedBag;

  int CurFruitId() const { return curFruitId; }
  void SetCurFruitId(int fruit);

 protected:
  void SetUp() override;
  void AddEvent() override;
  void TriggerGameEvent(Ref<Collider> collider) override;

 private:
  void ChangeJuiceColorHandle(int fruit);
  void OnSceneLoadedHandle(int sceneId);

  SpriteCache<int> JuiceSpDcit{IMG_AB_NAME};
  int curFruitId = 0;
  std::pair<Color, std::string_view> CurFruitAnimInfo{};
  // The stream's own material, tinted with the fruit's colour.
  Ref<Material> matLiquid;
  Ref<Renderer> particleRenderer;
  Ref<SpriteRenderer> spImg;
};

// The juice bar's teapot: it pours plain water, juice 0. Row: relatedIntVals the unit rows it may fill.
class KiruDraggerTeapot final : public KiruDraggerGardenSeedBag {
 public:
  using KiruDraggerGardenSeedBag::KiruDraggerGardenSeedBag;

 protected:
  void TriggerGameEvent(Ref<Collider> collider) override;
};

// A glass that shows the juice it holds, and that a role drinks only when full. Row: relatedIntVal the juice
// it starts with, 0 for empty.
class KiruDraggerJuiceCup final : public KiruDraggerDrinkableWCShowhide {
 public:
  using KiruDraggerDrinkableWCShowhide::KiruDraggerDrinkableWCShowhide;

  static constexpr std::string_view IMG_AB_NAME = "images/kiruscene/lawn/";

  std::optional<int> CurJuiceId() const { return curJuiceId; }

 protected:
  void InitState() override;
  void ChangeWaterState(EWaterState state, bool ifEff) override;
  void FullfillWaterContainerHandle(const FillRequest& request) override;
  void EmptyWaterContainerHandle(const EmptyRequest& request) override;
  void InitNodes() override;
  void ContainerBeenDrunkHandle(const DKValue<KiruIndex, Ref<IRoleBody>>& drunk) override;
  bool BeenEatenEventValid() const override { return waterState == EWaterState::Full; }
  virtual const std::map<int, std::string_view>& JuiceColors() const;

 private:
  Ref<SpriteRenderer> spJuice;
  SpriteCache<int> JuiceSpDict{IMG_AB_NAME};
  std::optional<int> curJuiceId;
};

}  // namespace kiru
