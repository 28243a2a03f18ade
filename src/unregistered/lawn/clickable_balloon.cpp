#include "unregistered/lawn/clickable_balloon.h"

#include <array>
#include <map>

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"
#include "framework/audio/audio_module.h"
#include "interact/scene_effects.h"

namespace kiru {
namespace {

using BalloonItem = ClickableBalloon_CB::BalloonItem;
using EBalloonState = BalloonItem::EBalloonState;

constexpr std::string_view IMG_PATH = "images/kiruscene/lawn/";
// "Caodi qiqiu": a lawn balloon, by style 1 to 9.
constexpr std::string_view kPictureStem = "Caodi_qiqiu_";
constexpr std::array<SoundId, 3> BalloonBlowupAudios{SoundId{11015}, SoundId{11016}, SoundId{11017}};
// Hidden this long after the burst, in two waits, then grown back in so long.
constexpr float kBurstSeconds = 1, kGoneSeconds = 1, kGrowSeconds = 0.7f;
constexpr Color OriginColor{1, 1, 1, 1};

// Each picture is loaded once, for every bunch of the run.
struct BalloonPictures {
  std::map<std::string, Ref<Sprite>, std::less<>> SpDict;
};

Ref<Sprite> PictureOf(const std::string& name) {
  auto& cache = Global<BalloonPictures>().SpDict;
  const auto found = cache.find(name);
  if (found != cache.end() && found->second) return found->second;
  return cache[name] = AssetbundleModule::LoadAsset<Sprite>(std::string(IMG_PATH) + name);
}

}  // namespace

// --- The bunch

void ClickableBalloon_CB::SetUp() {
  trsBalloons = TrsKiru()->Require("balloons");
  const std::string& BalloonArr = RowText(0);
  const std::vector<Ref<Node>> balloons = trsBalloons->Children();
  if (BalloonArr.size() < balloons.size()) {
    Fail("the bunch {} has {} balloons but {} styles", TrsKiru()->Path(), balloons.size(), BalloonArr.size());
  }
  for (size_t i = 0; i < balloons.size(); ++i) {
    const char digit = BalloonArr[i];
    if (digit < '1' || digit > '9') Fail("a balloon's style is a digit 1-9, not '{}'", digit);
    allBalloons.push_back(Create<BalloonItem>(balloons[i], digit - '0'));
  }
  KiruCustomDecoratorBase::SetUp();
}

void ClickableBalloon_CB::OnClickHandle(KiruGesture& gesture) {
  Events().Dispatch<TLXGameEvent::TRIGGER_CLICKABLE_BALLOON>(gesture.FirstCollider);
}

void ClickableBalloon_CB::Dispose() {
  KiruCustomDecoratorBase::Dispose();
  allBalloons.clear();
}

// --- One balloon

void BalloonItem::SetUp() {
  layoutType = std::string(kPictureStem) + std::to_string(Style);
  OriginScale = Root->LocalScale();
  colBalloon = Root->Require<Collider>();
  spBalloon = Root->Require<SpriteRenderer>();
  Events().AddEventListener<TLXGameEvent::TRIGGER_CLICKABLE_BALLOON>(this,
                                                                     &BalloonItem::OnClickBalloonHandle);
  process = kLoad;
  StateRoutine = StartRoutine(*this, BalloonRoutine());
}

void BalloonItem::OnDestroy() {
  Events().RemoveEventListener<TLXGameEvent::TRIGGER_CLICKABLE_BALLOON>(this,
                                                                        &BalloonItem::OnClickBalloonHandle);
  StateRoutine.Stop();
  tweener.Kill();
}

void BalloonItem::SetBalloonState(EBalloonState state) {
  if (state != EBalloonState::Invalid && state != balloonState) ChangeBaloonState(state);
}

void BalloonItem::ChangeBaloonState(EBalloonState state) {
  balloonState = state;
  spBalloon->SetEnabled(state == EBalloonState::Origin);
}

void BalloonItem::LoadLayout() { spBalloon->SetSprite(PictureOf(layoutType)); }

void BalloonItem::OnClickBalloonHandle(const Ref<Collider>& collider) {
  if (collider && collider == colBalloon && process == kWhole) process = kTapped;
}

Routine BalloonItem::BalloonRoutine() {
  float since = 0;
  while (true) {
    switch (process) {
      case kLoad:
        SetBalloonState(EBalloonState::Origin);
        LoadLayout();
        process = kWhole;
        break;
      case kTapped:
        SetBalloonState(EBalloonState::BreakOut);
        colBalloon->SetEnabled(false);
        Effects().PlayExplodeEffAtPos(Root->Position());
        Audio().PlaySound(Random().Pick(BalloonBlowupAudios));
        since = Time().RealNow();
        process = kBurst;
        break;
      case kBurst:
        if (Time().RealNow() - since >= kBurstSeconds) process = kWaitMore;
        break;
      case kWaitMore:
        since = Time().RealNow();
        process = kGone;
        break;
      case kGone:
        if (Time().RealNow() - since >= kGoneSeconds) process = kRegrow;
        break;
      case kRegrow:
        Root->SetLocalScale(Vec3(0));
        SetBalloonState(EBalloonState::Origin);
        spBalloon->SetColor(OriginColor);
        Effects().PlaySmokeEffAtPos(Root->Position());
        tweener.Kill();
        tweener = TweenScale(Root, OriginScale, kGrowSeconds).SetEase(Ease::Linear).OnComplete([this] {
          process = kWhole;
          colBalloon->SetEnabled(true);
        });
        process = kGrowing;
        break;
      default:
        break;
    }
    co_await NextFrame{};
  }
}

}  // namespace kiru
