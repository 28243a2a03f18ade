/*
 * Turns a petal event on either of the pool's two triggers into a pair of floating pictures, and
 * keeps a looping water sound whose volume follows the camera's distance. Showing the scene starts
 * the loop and, the first time, the routine that sets its volume every frame. From then on
 * StateReset and the next showing steer that routine through ifHangUp alone, raised for silence
 * and lowered again. Dispose ends both the loop and the routine.
 */
#include "unregistered/hotel/kiru_holder_waterpool.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"
#include "framework/audio/audio_clip_base.h"
#include "framework/audio/audio_module.h"
#include "interact/scene_camera.h"
#include "interact/scene_effects.h"

namespace kiru {
namespace {

constexpr SoundId kPetalLands{23008};
constexpr SoundId kWaterMurmur{23009};
constexpr std::string_view IMG_PATH = "images/kiruscene/hotel/";

// The top and the bottom picture of each petal unit, by its unit row.
const std::map<int, std::pair<std::string, std::string>>& SpNameDict() {
  static const std::map<int, std::pair<std::string, std::string>> names{
      {14025, {"Jiudian_wu1_42_0", "Jiudian_wu1_42_1"}},
      {14026, {"Jiudian_wu1_43_0", "Jiudian_wu1_43_1"}},
  };
  return names;
}

}  // namespace

void KiruHolderWaterpool::Init() {
  KiruHolderAreaDropper::Init();
  spPetalt = TrsKiru()->Require<SpriteRenderer>("petal_t");
  spPetalb = TrsKiru()->Require<SpriteRenderer>("petal_b");
  colTrigger = TrsKiru()->Require<Collider>("trigger");
  colTrigger2 = TrsKiru()->Require<Collider>("trigger2");
  spPetalt->SetSprite(nullptr);
  spPetalb->SetSprite(nullptr);
  ifHangUp = false;
}

void KiruHolderWaterpool::AddEvent() {
  KiruHolderAreaDropper::AddEvent();
  Events().AddEventListener<TLXGameEvent::HOTEL_WATERPOOL_PETAL>(this,
                                                                 &KiruHolderWaterpool::ChangePetalHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, [this](int sceneId) {
    if (IsInScene(sceneId)) OnSceneLoadedHandle();
  });
}

// Returns nullopt, with nothing changed, when the collider is neither trigger or the row has no
// pictures; true means the petal was taken. A later petal replaces both pictures.
std::optional<bool> KiruHolderWaterpool::ChangePetalHandle(
    const DKValue<KiruIndex, int, Ref<Collider>>& petal) {
  if (petal.value2 != colTrigger && petal.value2 != colTrigger2) return std::nullopt;
  // What it has no pictures of is not a petal for this pool.
  const auto names = SpNameDict().find(petal.value1);
  if (names == SpNameDict().end()) return std::nullopt;
  Effects().PlaySmokeEffAtPos(spPetalb->GetNode().Position());
  Effects().PlaySmokeEffAtPos(spPetalt->GetNode().Position());
  Audio().PlaySound(kPetalLands);
  spPetalt->SetSprite(LoadSprite(names->second.first));
  spPetalb->SetSprite(LoadSprite(names->second.second));
  return true;
}

Ref<Sprite> KiruHolderWaterpool::LoadSprite(const std::string& name) {
  // try_emplace adds an empty entry and tells whether it was new, so a name is loaded on its first
  // request and later petals reuse the stored sprite.
  const auto [found, added] = SpDict.try_emplace(name);
  if (added) found->second = AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_PATH) + name);
  return found->second;
}

void KiruHolderWaterpool::OnSceneLoadedHandle() {
  if (!floatingClip.IsHeld()) floatingClip.Loop(kWaterMurmur);
  // Started once; later showings only lower ifHangUp, which the running routine reads on its next
  // frame.
  if (!ifInit) {
    WaterRoutine = StartRoutine(*this, FloatingRoutine());
    ifInit = true;
  }
  ifHangUp = false;
}

Routine KiruHolderWaterpool::FloatingRoutine() {
  const float decayRange = SoundDecayRange.y - SoundDecayRange.x;
  while (true) {
    const Vec2 camera = SceneCam().KiruCam()->GetNode().Position();
    const float distance = Distance(Vec2(TrsKiru()->Position()), camera);
    // The near end of the range is 0, so the distance is divided by the width as it is: 5 away
    // gives 1 - 5/20 = 0.75, and 20 or more gives 0. The clip may be absent, so it is asked for
    // anew each frame.
    if (const Ref<AudioClipBase> clip = floatingClip.Clip())
      clip->SetVolume(ifHangUp ? 0 : 1 - std::clamp(distance / decayRange, 0.0f, 1.0f));
    co_await NextFrame{};
  }
}

void KiruHolderWaterpool::StateReset() {
  KiruHolderAreaDropper::StateReset();
  ifHangUp = true;
}

void KiruHolderWaterpool::Dispose() {
  KiruHolderAreaDropper::Dispose();
  floatingClip.Stop();
  WaterRoutine.Stop();
}

}  // namespace kiru
