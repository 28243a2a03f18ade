/*
 * Builds one item for each child of "balloons" and lets each run its own cycle of burst, wait and
 * regrowth. A tap on the bunch is sent out as an event carrying the collider, and the balloon that
 * owns this collider moves its process from kWhole to kTapped. Its routine, resumed once a frame,
 * does the work of the present step and sets the next one. Only the end of the growing tween leads
 * back to kWhole, so a balloon can't be burst again before it is fully grown.
 */
#include "unregistered/lawn/clickable_balloon.h"

#include <array>

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/sprite_cache.h"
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
constexpr int kStyles = 9;
// The style of a balloon whose row gives it none.
constexpr int kTemplatePicture = 0;

// Each picture is loaded once, for every bunch of the run.
struct BalloonPictures {
  SpriteCache<> SpDict{IMG_PATH};
};

}  // namespace

// --- The bunch

void ClickableBalloon_CB::SetUp() {
  trsBalloons = TrsKiru()->Require("balloons");
  const std::vector<std::string>& texts = CustomBehaviourCfg.relatedStrVals;
  const std::string_view BalloonArr = texts.empty() ? std::string_view{} : std::string_view(texts.front());
  const std::vector<Ref<Node>> balloons = trsBalloons->Children();
  for (size_t i = 0; i < balloons.size(); ++i) {
    // Children past the end of the string get '\0'. With "3a" and three balloons, the first gets
    // style 3, the second 'a' - '0' = 49 and the third -48; the last two fall outside 1-9 and are
    // reported.
    const char digit = i < BalloonArr.size() ? BalloonArr[i] : '\0';
    int style = digit - '0';
    // A mistake of the content: the balloon says so, keeps its template's picture, and bursts as any other.
    if (style < 1 || style > kStyles) {
      ReportFailure(KiruUnitCfg().unitName, fmt::format("the row gives the balloon '{}' no style 1-{}",
                                                        balloons[i]->Name(), kStyles));
      style = kTemplatePicture;
    }
    allBalloons.push_back(Create<BalloonItem>(balloons[i], style));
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
  // Style 3 gives "Caodi_qiqiu_3". Style 0 leaves the name empty, which LoadLayout takes as
  // leaving the sprite alone.
  if (Style != kTemplatePicture) layoutType = std::string(kPictureStem) + std::to_string(Style);
  // Read before any tween runs, since this is the size that regrowth returns to.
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
  // The routine and the tween's completion both write to this balloon, so neither may outlive it.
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

void BalloonItem::LoadLayout() {
  if (!layoutType.empty()) spBalloon->SetSprite(Global<BalloonPictures>().SpDict.Get(layoutType));
}

void BalloonItem::OnClickBalloonHandle(const Ref<Collider>& collider) {
  // The step changes at once, so a second tap before the routine's next frame is ignored.
  if (collider && collider == colBalloon && process == kWhole) process = kTapped;
}

Routine BalloonItem::BalloonRoutine() {
  // Kept in the coroutine, so the start time survives each co_await.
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
        // Both waits count real time from a fresh start, and each step costs at least a frame, so
        // the balloon stays hidden slightly over 1 + 1 seconds.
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
        // The tween is given only its end scale, so the zero to grow from has to be set before it
        // starts.
        Root->SetLocalScale(Vec3(0));
        SetBalloonState(EBalloonState::Origin);
        spBalloon->SetColor(OriginColor);
        Effects().PlaySmokeEffAtPos(Root->Position());
        tweener.Kill();
        tweener = TweenScale(Root, OriginScale, kGrowSeconds).SetEase(Ease::Linear).OnComplete([this] {
          // The step and the collider come back together; either one alone would leave the balloon
          // deaf to taps.
          process = kWhole;
          colBalloon->SetEnabled(true);
        });
        // Growing has no case of its own: the routine idles in default until the tween completes.
        // Staying in kRegrow would restart the tween every frame.
        process = kGrowing;
        break;
      default:
        break;
    }
    co_await NextFrame{};
  }
}

}  // namespace kiru
