/*
 * Runs a balloon through its sizes. A charge moves the state up by one and starts a tween to the
 * new scale; when the tween to the last size ends, the balloon frees itself from its holder and
 * goes through the same event as a failed drop. The state changes before the tween ends, so a
 * balloon still swelling to full size already uses its "on" points and refuses holders.
 */
#include "interact/placers/kiru_placer_balloon.h"

#include <array>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

using Balloon = KiruPlacerBalloon;
using enum Balloon::EballoonState;

constexpr std::string_view IMG_PATH = "images/kiruscene/seashore/balloon/";
constexpr float SCALE_DURATION = 0.155f;
constexpr SoundId kFull{25004};

constexpr Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

// "Qiqiu" is balloon.
constexpr std::array<Balloon::Style, 4> StyleDict{{
    {"Qiqiu_hai_1", "Qiqiu_hai_9", Rgb(113, 207, 249)},
    {"Qiqiu_hai_2", "Qiqiu_hai_10", Rgb(255, 234, 81)},
    {"Qiqiu_hai_3", "Qiqiu_hai_11", Rgb(255, 245, 236)},
    {"Qiqiu_hai_4", "Qiqiu_hai_12", Rgb(255, 205, 205)},
}};
// From lv1 on.
constexpr std::array LvDataDict{0.5f, 0.65f, 0.8f, 1.0f};

// lv1 gives 0.5 and lvMax 1.0. Invalid has no entry, and at() throws for it.
Vec3 ScaleAt(Balloon::EballoonState state) { return Vec3(LvDataDict.at(static_cast<size_t>(state) - 1)); }

Ref<Sprite> LoadSprite(std::string_view name) {
  return AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_PATH).append(name));
}

}  // namespace

void Balloon::SetUp() {
  KiruPlacerRoleRelated::SetUp();
  const Node& root = *TrsKiru();
  colLine = root.Require<Collider>("line");
  colChargee = root.Require<Collider>("chargee");
  trsChargee = root.Require("chargee");
  trsSortOn = root.Require("on/sortpoint");
  trsDropOn = root.Require("on/droppoint");
  trsSortOff = root.Require("off/sortpoint");
  trsDropOff = root.Require("off/droppoint");
  // Both calls use nodes found above, so they must stay below those lines.
  LoadTargetStyle(PlacerBehaviourCfg.relatedIntVal);
  ChangeBalloonState(lv1);
}

void Balloon::AddEvent() {
  KiruPlacerRoleRelated::AddEvent();
  ListenForOwnUnit<TLXGameEvent::CHARGE_BALLOON>(&Balloon::ChargeBalloonHandle);
}

void Balloon::LoadTargetStyle(int index) {
  if (index < 0 || index >= std::ssize(StyleDict)) return;
  CurData = StyleDict[static_cast<size_t>(index)];
  TrsKiru()->Require<SpriteRenderer>("base")->SetSprite(LoadSprite(CurData.baseSprite));
  trsChargee->Require<SpriteRenderer>()->SetSprite(LoadSprite(CurData.chargeeSprite));
}

void Balloon::SetBalloonState(EballoonState state) {
  if (state != Invalid && state != balloonState) ChangeBalloonState(state);
}

void Balloon::ChargeBalloonHandle() {
  // The check keeps the step from going past lvMax, which has no next state.
  if (!IsFull()) ChangeBalloonState(static_cast<EballoonState>(static_cast<int>(balloonState) + 1));
}

void Balloon::ChangeBalloonState(EballoonState state) {
  // A swelling that is cut short jumps to its end, but must not let the balloon go.
  balloonTweener.Kill();
  // This reads the state being left, so it must come before the assignment. Going from lv2 to lv3,
  // the balloon is set to 0.65, wherever the last tween had got to, and then grows to 0.8. A
  // return to lv1 is set at once, with no tween.
  trsChargee->SetLocalScale(ScaleAt(state == lv1 ? lv1 : balloonState));
  balloonState = state;
  // The string's collider is off in every state until FloatAway turns it on.
  colLine->GetNode().SetActive(false);
  if (state == lv1) return;
  balloonTweener = TweenScale(trsChargee, ScaleAt(state), SCALE_DURATION);
  if (IsFull()) balloonTweener.OnComplete([this] { FloatAway(); });
}

void Balloon::FloatAway() {
  colLine->GetNode().SetActive(true);
  // The base class answers this event by leaving the holder and moving the unit back under the
  // scene's node, so it must come before the drop.
  Events().Dispatch<EGameEvent::START_MOVE_DRAGGER>(UnitIndex());
  Events().Dispatch<EGameEvent::UNIT_PLACE_INVALID_TRY_TO_DROP>(UnitIndex());
  Audio().PlaySound(kFull);
}

Ref<KiruHolderDecorator> Balloon::GetHolderFilterCondition(const RayHit& hit) const {
  // With no holder to answer for any hit, a full balloon cannot be put back on one.
  if (IsFull()) return {};
  return KiruPlacerRoleRelated::GetHolderFilterCondition(hit);
}

}  // namespace kiru
