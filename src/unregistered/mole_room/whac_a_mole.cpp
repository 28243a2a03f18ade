/*
 * Runs the machine and its rats as step counters that routines advance frame by frame. Taps,
 * drags, animation events and resets mostly just write a step or a flag, and the routine that owns
 * it acts on its next pass. While a game is on, the machine draws random rats from an idle list
 * that it shares with them, and a rat enters itself again when it is back at rest. Dragging the
 * mallet marks a rat as hit and raises the score, which is judged when the game ends. A separate
 * routine cycles the bulbs.
 */
#include "unregistered/mole_room/whac_a_mole.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "framework/app/game_config.h"
#include "framework/audio/audio_module.h"
#include "interact/kiru_interact_manager.h"
#include "interact/scene_camera.h"
#include "interact/scene_effects.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

using RatItem = WhacAMole_CB::RatItem;

constexpr std::string_view BTN_PRESS_ANIM_NAME = "press";
constexpr std::string_view BTN_IDLE_ANIM_NAME = "idle";
constexpr std::string_view HEART_BUBBLE_ANIM_NAME = "bubble";
constexpr std::string_view HANDLE_R_KICK_ANIM_NAME = "rkick";
constexpr std::string_view HANDLE_L_KICK_ANIM_NAME = "lkick";
// The bulbs' palette is the pictures of the first so many bulbs.
constexpr int kPaletteSize = 4;

constexpr SoundId kKnockSound{22004};
constexpr std::array<SoundId, 2> HitAudioIds{SoundId{22005}, SoundId{22006}};
// A knocked rat squeaks and puffs this long after the mallet lands, in game time.
constexpr float WaitForAPeriod = 0.1f;
constexpr Vec3 SmokeSize{0.75f, 0.75f, 0.75f};

}  // namespace

// --- One rat

void RatItem::SetUp() {
  colRat = Root->Require<Collider>();
  dbRat = Root->GetInChildren<Armature>();
  if (!dbRat) Fail("the rat {} has no active figure", Root->Path());
  dbRat->OnFrameEvent.Add(this, &RatItem::OnFrameEvent);
  dbRat->OnComplete.Add(this, &RatItem::OnComplete);
  // Beginning at the reset step is what first enters a new rat in the idle list.
  process = kReset;
  AnimRoutine = StartRoutine(*this, RatRoutine());
}

void RatItem::TriggerToShow() {
  if (process == kResting) process = kChosen;
}

// Only the flag is set here; the rat's routine turns it into kKnocked on its next pass. Until then
// the flag also keeps a frame event from sinking the rat.
bool RatItem::TryToKickTheRat() {
  if (process != kUp) return false;
  ifKicked = true;
  return true;
}

// Any event other than the begin one counts as the end of the rat's time up, so a further frame
// event added to this figure would sink it early.
void RatItem::OnFrameEvent(const std::string& name) {
  if (name == SHOWN_BEGIN_EVENT) {
    if (process == kRising) process = kUp;
  } else if (process == kUp && !ifKicked) {
    process = kSinking;
  }
}

// The show animation may run out while a knocked rat waits for its squeak. The step is then
// kKnocked, not kSinking, so the rat is not reset before its kicked animation has played.
void RatItem::OnComplete(const std::string& animation) {
  if (animation == RAT_SHOW_ANIM) {
    if (process == kSinking) process = kReset;
  } else if (process == kFalling) {
    process = kReset;
  }
}

Routine RatItem::RatRoutine() {
  while (true) {
    switch (process) {
      case kReset: {
        dbRat->GoToAndStop(RAT_SHOW_ANIM, 0);
        // A rat that was reset while at rest is still in the list; a second entry would let it be
        // drawn twice.
        if (std::ranges::find(IdleList, Ref<RatItem>(this)) == IdleList.end()) IdleList.emplace_back(this);
        ifKicked = false;
        process = kResting;
        break;
      }
      case kChosen:
        dbRat->Play(RAT_SHOW_ANIM, 1);
        process = kRising;
        break;
      case kUp:
        if (ifKicked) process = kKnocked;
        break;
      case kKnocked:
        co_await Seconds{WaitForAPeriod};
        // A game end may have put the rat back to rest meanwhile.
        if (process != kKnocked) break;
        Audio().PlaySound(Random().Pick(HitAudioIds));
        Effects().PlaySmokeEffAtPos(colRat->GetNode().Position(), SmokeSize);
        dbRat->Play(RAT_KICKED_ANIM, 1);
        process = kFalling;
        break;
      default:
        break;
    }
    co_await NextFrame{};
  }
}

// --- The machine

void WhacAMole_CB::SetUp() {
  trsHandle = TrsKiru()->Require("handle");
  colHandle = trsHandle->Require<Collider>();
  spHandle = trsHandle->Require<SpriteRenderer>();
  amtHandle = trsHandle->Require<Animator>();
  amtHeart = TrsKiru()->Require<Animator>("heart");
  txtNum = TrsKiru()->Require<TextMesh>("num");
  amtBtn = TrsKiru()->Require<Animator>("btn");
  colBtn = TrsKiru()->Require<Collider>("btn");
  trsRats = TrsKiru()->Require("rats");
  trsLights = TrsKiru()->Require("lights");

  const std::vector<Ref<Node>> bulbs = trsLights->Children();
  for (int i = 0; i < std::ssize(bulbs); ++i) {
    const Ref<SpriteRenderer> bulb = bulbs[i]->Require<SpriteRenderer>();
    spLights.push_back(bulb);
    // With six bulbs the palette holds the pictures of bulbs 0 to 3, while bulbs 4 and 5 are
    // cycled through it all the same.
    if (i < kPaletteSize) AllLightSprites.push_back(bulb->GetSprite());
  }
  for (const Ref<Node>& child : trsRats->Children()) {
    if (child->Name().starts_with("rat")) AllRat_.push_back(Create<RatItem>(child, IdleList_));
  }
  KiruCustomDecoratorBase::SetUp();
  process = kStartUp;
  AnimRoutine = StartRoutine(*this, GameCtrlRoutine());
  lightProcess = 0;
  LightCtrlRoutine = StartRoutine(*this, LightChangeRoutine());
}

void WhacAMole_CB::AddEvent() {
  Touches().ClickEvent.Add(this, &WhacAMole_CB::OnClickHandle);
  Touches().DragStartEvent.Add(this, &WhacAMole_CB::OnDragStart);
  Touches().DraggingEvent.Add(this, &WhacAMole_CB::OnDrag);
  Touches().DragEndEvent.Add(this, &WhacAMole_CB::OnDragEnd);
}

// Cuts short a running game as well. The clean-up is left to the routine's kGameEnd step, which
// compares the score reached so far with the threshold as after a full game.
void WhacAMole_CB::StateReset() {
  KiruCustomDecoratorBase::StateReset();
  process = kGameEnd;
}

void WhacAMole_CB::ShowScore(int score) {
  CurScore_ = score;
  txtNum->SetText(std::to_string(score));
}

void WhacAMole_CB::SetIdle() {
  amtBtn->SetTrigger(BTN_IDLE_ANIM_NAME);
  amtHeart->SetTrigger(BTN_IDLE_ANIM_NAME);
  amtHandle->SetTrigger(BTN_IDLE_ANIM_NAME);
  // Showing the bulbs also lets LightChangeRoutine work again, as it idles while their node is
  // inactive.
  trsLights->SetActive(true);
}

Routine WhacAMole_CB::GameCtrlRoutine() {
  float gameStart = 0, pauseStart = 0, pause = 0;
  while (true) {
    const float now = Time().RealNow();
    switch (process) {
      case kStartUp:
        SetIdle();
        ShowScore(0);
        ifGaming = false;
        process = kWaiting;
        break;
      case kGameStart:
        trsLights->SetActive(false);
        ShowScore(0);
        ifGaming = true;
        amtHeart->SetTrigger(HEART_BUBBLE_ANIM_NAME);
        gameStart = now;
        gameProcesss = 0;
        process = kPlaying;
        break;
      case kPlaying:
        // Tested before the pause, so no rat is drawn once 15 seconds have passed.
        if (now - gameStart >= TOTAL_GAME_TIME) {
          process = kGameEnd;
        } else if (gameProcesss == 0) {
          pauseStart = now;
          pause = Random().Range(RandomGenDeltaMin, RandomGenDeltaMax);
          gameProcesss = 1;
        } else if (now - pauseStart >= pause) {
          if (!IdleList_.empty()) {
            const int index = Random().Range(0, static_cast<int>(IdleList_.size()));
            const Ref<RatItem> rat = IdleList_[index];
            // Taken out before it rises, so the same rat cannot be drawn again until its reset
            // step puts it back.
            IdleList_.erase(IdleList_.begin() + index);
            rat->TriggerToShow();
          }
          gameProcesss = 0;
        }
        break;
      case kGameEnd:
        ifGaming = false;
        SetIdle();
        for (const Owned<RatItem>& rat : AllRat_) rat->ResetState();
        // A score of 10 dispatches, 9 does not. The score is left as it is, so it stays on show
        // until the next game starts.
        if (CurScore_ >= SCORE_THRESHOULD) Events().Dispatch<TLXGameEvent::WhAC_A_MOLE_GAME_FINISHED>();
        process = kWaiting;
        break;
      default:
        break;
    }
    co_await NextFrame{};
  }
}

// Moves each bulb to the picture after its own: bulbs showing A, B, C, D go on to B, C, D, A. A
// picture outside the palette gives way to the first one. The search stops at the first match, so
// the palette's pictures must differ for the cycle to pass through them all.
Routine WhacAMole_CB::LightChangeRoutine() {
  float since = 0;
  while (true) {
    if (trsLights->IsActiveInHierarchy() && !AllLightSprites.empty()) {
      if (lightProcess == 0) {
        since = Time().RealNow();
        lightProcess = 1;
      } else if (Time().RealNow() - since >= LIGHT_CHANGE_DELTA) {
        for (const Ref<SpriteRenderer>& bulb : spLights) {
          const auto at = std::ranges::find(AllLightSprites, bulb->GetSprite());
          const size_t next =
              at == AllLightSprites.end() ? 0 : (at - AllLightSprites.begin() + 1) % AllLightSprites.size();
          bulb->SetSprite(AllLightSprites[next]);
        }
        lightProcess = 0;
      }
    }
    co_await NextFrame{};
  }
}

void WhacAMole_CB::OnClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture) || gesture.FirstCollider != colBtn) return;
  // The button answers a tap during a game too, but only a waiting machine starts one.
  amtBtn->SetTrigger(BTN_PRESS_ANIM_NAME);
  if (process == kWaiting) process = kGameStart;
}

bool WhacAMole_CB::IsOnHandle(const KiruGesture& gesture) const {
  return IsFirstHit(gesture) && gesture.FirstCollider && gesture.FirstCollider == colHandle;
}

void WhacAMole_CB::OnDragStart(KiruGesture& gesture) {
  if (!IsOnHandle(gesture)) return;
  // A second finger must not snatch the mallet from the first.
  if (ifDraggingHandle && gesture.FingerIndex != LatestGestureFingerIndex()) return;
  SetLatestGestureFingerIndex(gesture.FingerIndex);
  dragStartScreenPos = gesture.ScreenPos;
  // Position and order are saved before the mallet is raised, for OnDragEnd to restore.
  handleStartLocalPos = trsHandle->LocalPosition();
  handleOriginOrder = spHandle->SortingOrder();
  spHandle->SetSortingOrder(CurScene().RenderOrder().OrderMax);
  ifDraggingHandle = true;
}

void WhacAMole_CB::OnDrag(KiruGesture& gesture) {
  if (!ifDraggingHandle || gesture.FingerIndex != LatestGestureFingerIndex() || !IsOnHandle(gesture)) return;
  // Measured from the start of the drag rather than from the last event, so no error adds up. A
  // finger that went from 100 to 300 at a ratio of 100 moves the mallet by 2, plus the fixed drag
  // offset.
  const Vec2 moved = (gesture.ScreenPos - dragStartScreenPos) / SceneCam().DragMoveRatio();
  trsHandle->SetLocalPosition(handleStartLocalPos + Vec3(moved, 0) + GameConfig::COMMON_ITEM_DRAG_OFFSET);
  // The test goes by the global frame number: a drag event in frame 120 looks for a rat, those in
  // frames 121 to 129 do not.
  if (Time().FrameCount() % CHECK_RATE == 0 && ifGaming) KnockRatInRange();
}

// Scores at most one rat per call: the first in list order that is near enough and up, not the
// nearest.
void WhacAMole_CB::KnockRatInRange() {
  const Vec2 mallet = trsHandle->Position();
  for (const Owned<RatItem>& rat : AllRat_) {
    const Vec2 at = rat->Root->Position();
    // The distance must be tested first, because TryToKickTheRat marks the rat as hit when it
    // succeeds.
    if (glm::distance(at, mallet) >= RAT_VALID_RANGE || !rat->TryToKickTheRat()) continue;
    Audio().PlaySound(kKnockSound);
    amtHandle->SetTrigger(at.x > mallet.x ? HANDLE_R_KICK_ANIM_NAME : HANDLE_L_KICK_ANIM_NAME);
    ShowScore(CurScore_ + 1);
    return;
  }
}

void WhacAMole_CB::OnDragEnd(KiruGesture& gesture) {
  if (!ifDraggingHandle || gesture.FingerIndex != LatestGestureFingerIndex() || !IsOnHandle(gesture)) return;
  trsHandle->SetLocalPosition(handleStartLocalPos);
  spHandle->SetSortingOrder(handleOriginOrder);
  ifDraggingHandle = false;
}

void WhacAMole_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  KiruCustomDecoratorBase::ReOrder(baseOrder, ifSaveOrder);
  if (!ifSaveOrder) return;
  // One number kept free above the machine, for the mallet in the hand.
  const KiruRenderOrder order = RenderOrder();
  SetRenderOrder({order.OrderMin, order.OrderMax + 1});
}

void WhacAMole_CB::Dispose() {
  KiruCustomDecoratorBase::Dispose();
  // The routines use the rats and the idle list, so they are stopped before either is cleared.
  AnimRoutine.Stop();
  LightCtrlRoutine.Stop();
  for (const Owned<RatItem>& rat : AllRat_) rat->AnimRoutine.Stop();
  AllRat_.clear();
  IdleList_.clear();
}

}  // namespace kiru
