/*
 * Lets a jug and a teapot pour, and a glass take what is poured. Both pourers send the same event
 * with their list of unit rows, the collider that was hit and a juice number, which is the jug's
 * current fruit or 0 for water. The glass checks such a request against its row and its colliders,
 * stores the juice and then changes its water state, which picks the picture. In the glass an
 * unset juice means empty, while 0 is water.
 */
#include "unregistered/lawn/juice_pourers.h"

#include <string>

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "interact/scene_effects.h"

namespace kiru {
namespace {

constexpr Vec3 kJugSpout{-0.75f, -0.9f, 0};
constexpr Vec3 kGlassSmokeScale{0.5f, 0.5f, 0.5f};
constexpr int kWater = 0;

// Scales 0-255 channels to 0-1, so 126 becomes about 0.494.
constexpr Color Rgba(int r, int g, int b, int a) {
  return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// The stream's colour and the jug's own picture for each fruit.
const std::map<int, std::pair<Color, std::string_view>> JuiceColorDict{
    {12062, {Rgba(255, 126, 49, 255), "Cao_shiwu_47"}},  {12059, {Rgba(149, 200, 40, 255), "Cao_shiwu_60"}},
    {12060, {Rgba(149, 200, 40, 255), "Cao_shiwu_60"}},  {12063, {Rgba(165, 28, 155, 255), "Cao_shiwu_62"}},
    {12061, {Rgba(255, 229, 165, 255), "Cao_shiwu_61"}},
};

// The glass's juice for each fruit; water has no picture.
const std::map<int, std::string_view> GlassJuiceDict{
    {12062, "Cao_shiwu_49"}, {12059, "Cao_shiwu_44"}, {12060, "Cao_shiwu_44"},
    {12063, "Cao_shiwu_51"}, {12061, "Cao_shiwu_50"}, {kWater, ""},
};

}  // namespace

// --- The jug

void KiruDraggerMixerCup::SetUp() {
  KiruDraggerGardenSeedBag::SetUp();
  particleRenderer = TrsKiru()->Require<Renderer>("feiliao");
  matLiquid = particleRenderer->OwnMaterial();
  spImg = TrsKiru()->Require<SpriteRenderer>("img");
  ValidateOffset = kJugSpout;
}

void KiruDraggerMixerCup::AddEvent() {
  KiruDraggerGardenSeedBag::AddEvent();
  Events().AddEventListener<TLXGameEvent::CHANGE_JUICEBOTTLE_FRUIT>(
      this, &KiruDraggerMixerCup::ChangeJuiceColorHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this,
                                                              &KiruDraggerMixerCup::OnSceneLoadedHandle);
}

// Any finished scene load puts the jug back to the first fruit, whatever it held; the scene's id
// is not looked at.
void KiruDraggerMixerCup::OnSceneLoadedHandle(int /*sceneId*/) { SetCurFruitId(kFirstFruit); }

void KiruDraggerMixerCup::ChangeJuiceColorHandle(int fruit) {
  // The lookup in SetCurFruitId throws for a fruit that is not in the table, so unknown ones are
  // stopped here.
  if (fruit != curFruitId && JuiceColorDict.contains(fruit)) SetCurFruitId(fruit);
}

void KiruDraggerMixerCup::SetCurFruitId(int fruit) {
  curFruitId = fruit;
  CurFruitAnimInfo = JuiceColorDict.at(fruit);
  spImg->SetSprite(JuiceSpDcit.Get(fruit, CurFruitAnimInfo.second));
  matLiquid->SetColor(COLOR_PROP_NAME, CurFruitAnimInfo.first);
}

void KiruDraggerMixerCup::TriggerGameEvent(Ref<Collider> collider) {
  Events().Dispatch<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>(
      {DraggerBehaviourCfg.relatedIntVals, collider, curFruitId});
}

// --- The teapot

void KiruDraggerTeapot::TriggerGameEvent(Ref<Collider> collider) {
  Events().Dispatch<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>(
      {DraggerBehaviourCfg.relatedIntVals, collider, kWater});
}

// --- The glass

void KiruDraggerJuiceCup::InitNodes() { spJuice = TrsKiru()->Require<SpriteRenderer>("juice"); }

const std::map<int, std::string_view>& KiruDraggerJuiceCup::JuiceColors() const { return GlassJuiceDict; }

void KiruDraggerJuiceCup::InitState() {
  // Stored before the state changes, because ChangeWaterState picks the picture from it. A row
  // with 12059 starts Full with "Cao_shiwu_44"; a row with 0 starts Empty, and the juice is unset
  // again.
  curJuiceId = DraggerBehaviourCfg.relatedIntVal;
  ChangeWaterState(*curJuiceId == kWater ? EWaterState::Empty : EWaterState::Full, false);
}

void KiruDraggerJuiceCup::ChangeWaterState(EWaterState state, bool ifEff) {
  KiruDraggerWaterContainer::ChangeWaterState(state, ifEff);
  if (state == EWaterState::Empty) curJuiceId.reset();
  const int juice = curJuiceId.value_or(kWater);
  const auto named = JuiceColors().find(juice);
  // Water's name is empty, so a glass of water and an empty glass both show no juice sprite.
  spJuice->SetSprite(named == JuiceColors().end() || named->second.empty()
                         ? Ref<Sprite>{}
                         : JuiceSpDict.Get(juice, named->second));
  if (ifEff) Effects().PlaySmokeEffAtPos(spJuice->GetNode().Position(), kGlassSmokeScale);
}

void KiruDraggerJuiceCup::FullfillWaterContainerHandle(const FillRequest& request) {
  if (request.key.empty() || !Lists(request.key)) return;
  if (!request.value1 || !OwnsCollider(request.value1)) return;
  // Pouring the same juice again does nothing. An unset juice equals no number, so water poured
  // into an empty glass still gets through as 0.
  if (curJuiceId == request.value2) return;
  curJuiceId = request.value2;
  // A new juice in a full glass shows at once, without the fill sound, which the setter would refuse.
  if (waterState == EWaterState::Full) {
    // Calls the change directly: a glass going from 12059 to 12062 stays Full and swaps
    // "Cao_shiwu_44" for "Cao_shiwu_49", with smoke.
    ChangeWaterState(EWaterState::Full, true);
  } else {
    SetWaterState(EWaterState::Full);
  }
}

void KiruDraggerJuiceCup::EmptyWaterContainerHandle(const EmptyRequest& request) {
  // Unlike filling, emptying checks no collider; the key alone decides.
  if (request.key.empty() || !Lists(request.key)) return;
  curJuiceId.reset();
  SetWaterState(EWaterState::Empty);
}

void KiruDraggerJuiceCup::ContainerBeenDrunkHandle(const DKValue<KiruIndex, Ref<IRoleBody>>& drunk) {
  // The event names the unit that was drunk from, and other glasses ignore it.
  if (drunk.key != UnitIndex()) return;
  curJuiceId.reset();
  SetWaterState(EWaterState::Empty);
}

}  // namespace kiru
