/*
 * Makes units float in a pool: each gets a splash, an endless bob and its own copy of the water
 * material, masked at its own water line. Units come in by a direct placement, at the end of a
 * drop, or by the event that the boards send, and ProcessPlacer wets them all. The swimmers' map
 * owns the tweens and the material copy, and LeaveWater releases them together.
 */
#include "holders/pool/kiru_holder_swimming_pool_dropper.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/app/assetbundle_module.h"
#include "framework/app/qtr_game_config.h"
#include "framework/audio/audio_module.h"
#include "interact/model/kiru_scene.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_effects.h"
#include "roles/holders/kiru_holder_role.h"

namespace kiru {
namespace {

using Pool = KiruHolderSwimmingPoolDropper;

constexpr float MOVE_Y_OFFSET = -0.1f;
constexpr float MOVE_DURATION = 1.2f;
constexpr Vec3 WATER_EFF_SCALE{0.6f, 0.6f, 0.6f};
constexpr std::string_view kWaterMaterialPath = "kiruscenedata/swimming/mat_qtrSpDef";
constexpr std::string_view MASK_THRESHOLD_PROP = "_MaskThreshold";
constexpr std::string_view MASK_COLOR_PROP = "_MaskColor";
constexpr SoundId kSplash{37002};

// A unit's root is at its foot, so the water reaches above the root: over this share of its height, and no
// further than to a role's chest.
constexpr float kWetShare = 0.4f;
constexpr float kDeepestDraught = 1;

// Measures from the root up to the highest renderer, skipping those with no height. A unit 2 high
// sinks 0.8; one 3 high would sink 1.2 but is held to 1. With nothing to measure the draught is 0.
float DraughtOf(const Node& root, const std::vector<Ref<Renderer>>& renderers) {
  float height = 0;
  for (const Ref<Renderer>& renderer : renderers) {
    const Rect bounds = renderer->WorldBounds();
    if (bounds.Size().y > 0) height = std::max(height, bounds.max.y - root.Position().y);
  }
  return std::min(height * kWetShare, kDeepestDraught);
}

Color WaterColor(int colorId) { return QTRGameConfig::PoolColorDict.at(static_cast<size_t>(colorId)); }

}  // namespace

void Pool::InitNode() {
  KiruHolderAreaDropper::InitNode();
  waterline = TrsKiru()->Require("waterline");
}

void Pool::AddEvent() {
  KiruHolderAreaDropper::AddEvent();
  Events().AddEventListener<QTRGameEvent::CHANGE_POOL_WATER_COLOR>(this, &Pool::ChangeWaterColorHandle);
  Events().AddEventListener<QTRGameEvent::PLACE_PLACER_AT_POOL>(this, &Pool::PlacePlacerAtPoolHandle);
}

Ref<Node> Pool::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId, bool ifOrder) {
  const Ref<Node> root = KiruHolderAreaDropper::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  // A hit on the drop area is not wetted here, as DropOverHandle does that once the drop is over.
  if (root && !IsOnDropArea(hit)) ProcessPlacer(placer);
  return root;
}

void Pool::PlacePlacerAtPoolHandle(const DKValue<int, KiruIndex>& jump) {
  const auto& [poolId, jumper] = jump;
  // The event names a pool by its unit row, so pools of other rows ignore it.
  if (poolId != KiruUnitCfg().id) return;
  SetPlacerOnHolder({}, *UnitInScene()->FindUnit(jumper)->GetTargetBehaviourDecorator<Placer>(), kPolygonArea,
                    true);
  UnitInScene()->ReorderAll(*this);
}

void Pool::ProcessPlacer(Placer& placer) {
  LeaveWater(placer.UnitIndex());  // A toy that is sent home may be afloat already.
  const Ref<Node> node = placer.TrsKiru();
  const auto renderers = node->GetAllInChildren<Renderer>(Include::Inactive);
  Vec3 surface = node->Position();
  // The line may not rise above the pool's own. A root at -3 with a draught of 0.8 gives -2.2, but
  // a waterline at -2.5 brings it down to -2.5.
  surface.y = std::min(surface.y + DraughtOf(*node, renderers), waterline->Position().y);
  Effects().PlayWaterSplashAtPos(surface, WATER_EFF_SCALE);
  Audio().PlaySound(kSplash);

  Swimmer& swimmer = swimmers_[placer.UnitIndex()];
  // Relative and back again: 0.1 down in 1.2 seconds, then up in the same time, until LeaveWater
  // kills it.
  swimmer.bobbing = TweenLocalY(node, MOVE_Y_OFFSET, MOVE_DURATION)
                        .SetRelative()
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::kForever, LoopType::Yoyo);
  // The loaded material is shared, while the threshold and the colour fade belong to one swimmer,
  // so each works on a copy.
  swimmer.water = AssetbundleModule::LoadAsset<Material>(kWaterMaterialPath)->Copy();
  swimmer.water->SetFloat(MASK_THRESHOLD_PROP, surface.y);
  swimmer.water->SetColor(MASK_COLOR_PROP, WaterColor(curColorInd));
  // Nothing of it wears the water, so the role is not told it is in it.
  if (renderers.empty()) return;
  for (const Ref<Renderer>& renderer : renderers) renderer->SetSharedMaterial(swimmer.water);
  if (placer.IsRole())
    Events().Dispatch<EGameEvent::ROLE_IN_WATER_STATE>({placer.UnitIndex(), true, swimmer.water});
}

void Pool::ChangeWaterColorHandle(int colorId) {
  // Remembered for units that enter later; those already afloat fade below.
  curColorInd = colorId;
  for (auto& [index, swimmer] : swimmers_) {
    const Ref<Material> water = swimmer.water;
    swimmer.fading.Kill();
    // Starts from the colour shown now, so a change in the middle of a fade does not jump.
    swimmer.fading = TweenValue(water, water->GetColor(MASK_COLOR_PROP), WaterColor(colorId),
                                QTRGameConfig::POOL_COLOR_CHANGE_DUARAION,
                                [water](Color color) { water->SetColor(MASK_COLOR_PROP, color); });
  }
}

// Tells a role that it is out of the water. The tweens and the material are left to OnPlacerLeft.
void Pool::RemovePlacerFromHolderHandle(KiruIndex placer) {
  KiruHolderAreaDropper::RemovePlacerFromHolderHandle(placer);
  if (KiruHolderRoleNew::IsAmongRoles(placer))
    Events().Dispatch<EGameEvent::ROLE_IN_WATER_STATE>({placer, false, {}});
}

void Pool::OnPlacerLeft(KiruIndex placer) {
  KiruHolderAreaDropper::OnPlacerLeft(placer);
  LeaveWater(placer);
}

// Does nothing for a unit that is not afloat, so ProcessPlacer can call it first every time. The
// tweens stop before the material is destroyed because the fade writes to it, and the entry goes
// last because the pointer leads into the map.
void Pool::LeaveWater(KiruIndex placer) {
  const Swimmer* swimmer = swimmers_.Find(placer);
  if (!swimmer) return;
  swimmer->bobbing.Kill();
  swimmer->fading.Kill();
  swimmer->water->Destroy();
  swimmers_.Remove(placer);
}

void Pool::Dispose() {
  for (const KiruIndex swimmer : swimmers_.Keys()) LeaveWater(swimmer);
  KiruHolderAreaDropper::Dispose();
}

}  // namespace kiru
