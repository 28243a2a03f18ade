/*
 * Plays short effects by cloning hidden template nodes, so one effect can run several times at
 * once. Most copies are placed, scaled, given a sorting order and passed to Show, which activates
 * them and destroys them when their time is up. Food steam has a routine instead, which moves it
 * with its unit and then lets it run out. Init must run before anything is played, and copies_
 * keeps track of the copies so that those still running go when this object does.
 */
#include "interact/scene_effects.h"

#include "engine/anim/particles.h"
#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "framework/time/wait_handle.h"
#include "framework/util/extensions.h"
#include "interact/kiru_interact_manager.h"
#include "interact/model/render_order.h"

namespace kiru {
namespace {

// All in real time.
constexpr float kPuffSeconds = 1;
constexpr float kSplashSeconds = 2;
constexpr float kClothesSeconds = 2;
constexpr float kFlareSeconds = 10;
constexpr float FoodSmokeStayDuration = 3;
constexpr float FoodSmokeStopDuration = 3;
// Keeps the steam in front of its food even while that is lifted.
constexpr int kFoodSmokeOrderFactor = 10;
// From the food that the steam follows, and from where the sparkle of a change of clothes is asked for.
constexpr Vec3 FoodSmokeOffset{0};
constexpr Vec3 ClothesEffOffset{0};

int FrontOrder() { return CurScene().RenderOrder().OrderMax; }

}  // namespace

SceneEffects& Effects() { return Global<SceneEffects>(); }

void SceneEffects::Init(Node& kiruRoot) {
  const auto findTemplate = [&](std::string_view name) {
    const Ref<Node> effect = kiruRoot.Require(name);
    // Clones of a hidden template start hidden too, so Show or the steam routine has to switch
    // them on.
    effect->SetActive(false);
    return effect;
  };
  effSplash = findTemplate("splash_eff");
  ps_star = findTemplate("star_eff");
  ps_flare = findTemplate("flare_eff");
  ps_smoke = findTemplate("smoke_eff");
  ps_foodSmoke = findTemplate("food_smoke");
  effClothes = findTemplate("clothes_eff");
  effExplode = findTemplate("explode_eff");
  ps_flow = findTemplate("flow_eff");
  spMatDef = kiruRoot.Require<SpriteRenderer>("defSp")->SharedMaterial();
}

void SceneEffects::PlaySmokeEffAtPos(Vec3 position, Vec3 scale) {
  Show(CopyInFront(*ps_smoke, position, scale), kPuffSeconds);
}

void SceneEffects::PlayStarEffAtPos(Vec3 position, Vec3 scale) {
  Show(CopyInFront(*ps_star, position, scale), kPuffSeconds);
}

void SceneEffects::PlayFlareEffAtPos(Vec3 position, Vec3 scale) {
  Show(CopyInFront(*ps_flare, position, scale), kFlareSeconds);
}

void SceneEffects::PlayExplodeEffAtPos(Vec3 position, std::optional<Color> color, Vec3 scale) {
  const Ref<Node> burst = CopyInFront(*effExplode, position, scale);
  // Done before Show activates the burst, so that its first particles already have the colour.
  // Without one the template's own colour stays.
  if (color) burst->Require<Particles>()->SetStartColor(*color);
  Show(burst, kPuffSeconds);
}

void SceneEffects::PlayWaterSplashAtPos(Vec3 position, Vec3 scale) {
  const Ref<Node> splash = Copy(*effSplash, position, scale);
  int order = FrontOrder();
  // Consecutive orders keep the renderers from tying: from a front order of 100, three of them get
  // 100, 101 and 102.
  for (const Ref<Renderer>& renderer : splash->GetAllInChildren<Renderer>())
    renderer->SetSortingOrder(order++);
  Show(splash, kSplashSeconds);
}

void SceneEffects::PlayClothesEffAtPos(Vec3 position, Vec3 scale) {
  const Ref<Node> sparkle = Copy(*effClothes, position + ClothesEffOffset, scale);
  int order = FrontOrder();
  // The order is carried on from node to node instead of starting afresh at each.
  Extensions::TraverseChildrenToDo(sparkle, [&](Node& node) { order = NumberRenderers(node, order); });
  Show(sparkle, kClothesSeconds);
}

void SceneEffects::PlayFoodSmoke(Ref<IKiruUnit> unit, Vec3 scale) {
  const Ref<Node> smoke =
      Copy(*ps_foodSmoke, unit ? unit->TrsKiru()->Position() + FoodSmokeOffset : Vec3(0), scale);
  smoke->Require<Renderer>()->SetSortingOrder(FrontOrder() * kFoodSmokeOrderFactor);
  StartRoutine(*this, FoodSmokeRoutine(smoke, unit));
}

Routine SceneEffects::FoodSmokeRoutine(Ref<Node> smoke, Ref<IKiruUnit> unit) {
  smoke->SetActive(true);
  const Ref<Particles> particles = smoke->Require<Particles>();
  particles->Play();
  const float until = Time().RealNow() + FoodSmokeStayDuration;
  // The unit may go away during the wait, so it is checked again before its position is read. Once
  // it is gone the loop ends early and the steam stays where it was last. Steam asked for without
  // a unit starts at the world's origin and passes through here once.
  do {
    co_await NextFrame{};
    if (unit) smoke->SetPosition(unit->TrsKiru()->Position() + FoodSmokeOffset);
  } while (unit && Time().RealNow() < until);
  co_await NextFrame{};
  // Stopping first and destroying three seconds later lets the steam thin out instead of vanishing
  // at once.
  particles->Stop();
  co_await RealSeconds{FoodSmokeStopDuration};
  smoke->Destroy();
}

Ref<Node> SceneEffects::Copy(const Node& effect, Vec3 position, Vec3 scale) {
  const Ref<Node> copy = effect.Clone();
  copy->SetPosition(position);
  copy->SetLocalScale(scale);
  // A copy that has destroyed itself leaves an empty reference behind. Sweeping them out at each
  // new copy keeps the list from growing for as long as the game runs.
  std::erase_if(copies_, [](const Ref<Node>& earlier) { return !earlier; });
  return copies_.emplace_back(copy);
}

Ref<Node> SceneEffects::CopyInFront(const Node& effect, Vec3 position, Vec3 scale) {
  const Ref<Node> copy = Copy(effect, position, scale);
  NumberRenderers(*copy, FrontOrder());
  return copy;
}

void SceneEffects::Show(Ref<Node> copy, float seconds) {
  copy->SetActive(true);
  WaitHandle::StartAfterSeconds(*copy, seconds, [copy] { copy->Destroy(); });
}

void SceneEffects::OnDestroy() {
  for (const Ref<Node>& copy : copies_) Extensions::DestroyObj(copy);
}

}  // namespace kiru
