/*
 * Runs a horse race in which the child drags a rider onto the horse and then taps to jump. `state`
 * decides what counts: OnStart leaves it at SET, the risen panel makes it WAIT_PICK, a release
 * COUNT_DOWN, the countdown's end RUNING, and a fall or the finish RESULT. While RUNING, OnUpdate
 * moves the horse and the cameras, and MoveRunCam sets its camera back at intervals, dropping and
 * placing obstacles as it does. Horse's signals bring clearances, hits and the finish; the number
 * of falls decides rank and score. DoRestart puts the scene back and goes through PrepareGame
 * again.
 */
#include "minigames/horse_race/mini_game_horse_race.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/armature.h"
#include "engine/anim/tween.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_clip_base.h"
#include "framework/audio/audio_module.h"
#include "framework/save/player_manager.h"
#include "framework/time/x_frame_utils.h"
#include "framework/touch/c_touch_manager.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/kiru_utils.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/horse_race/horse.h"
#include "minigames/horse_race/rider_slot.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/game_start_count_down.h"
#include "minigames/widgets/time_board.h"

namespace kiru {
namespace {

constexpr float kDesignAspect = 1.7777778f;
constexpr float kViewHalfWidth = 9.6f;  // Kept on screens narrower than 16:9.
constexpr float kViewHeightPixels = 1080;
constexpr float kRoadTile = 1.024f;
constexpr float kFirstBackSpot = 0.8399992f;  // The far layer repeats every 10.44, the middle one every 7.92.
constexpr float kFirstMidSpot = -1.6800003f;

constexpr float kPanelAboveBottom = 0.4f;
constexpr float kPanelHiddenBelow = 10;
constexpr float kPanelSeconds = 0.5f;
constexpr float kPickHalfWidth = 2;
constexpr float kPickHeight = 3.5f;
constexpr float kDragBelowFinger = 1;
constexpr Vec2 kMountAt{-0.3f, 3};  // From the horse, where a released rider flies.
constexpr float kMountSeconds = 0.3f;
constexpr float kCountdownDelay = 0.5f;

constexpr float kEdgeMargin = 2;  // Obstacles appear, and are dropped, this far beyond the view.
constexpr float kBlockY = -1.9f;
constexpr float kParkedX = -18;
constexpr float kStartLineX = -3.11f;
constexpr Vec2 kHorseStart{-6.59f, -3.16f};

constexpr Vec2 kFallFrom{-0.2f, 3};               // From the horse.
constexpr float kTumbleFromSeconds = 18.0f / 24;  // Frame 18, at 24 frames a second.
constexpr float kFallAtSeconds = 1;

constexpr float kEffectAgainAfter = 1;
constexpr float kResultAfter = 2;

// Horse animations: standing, galloping, jumping.
constexpr std::string_view kStand = "hd";
constexpr std::string_view kGallop = "pao";
constexpr std::string_view kJump = "tiao";
// A falling rider: the tumble, and the landing.
constexpr std::string_view kTumble = "hd1";
constexpr std::string_view kLanding = "hd";
// The rider in the saddle, and the stands.
constexpr std::string_view kRide = "ride";
constexpr std::string_view kCheer = "cheer";
constexpr std::string_view kSad = "sad";
constexpr std::string_view kCrowdIdle = "idle";

constexpr SoundId kMusic{29001};
constexpr SoundId kJumpSound{29002};
constexpr SoundId kGallopLoop{29003};
constexpr SoundId kFallSound{29004};

void SetX(Node& node, float x) {
  const Vec3 at = node.Position();
  node.SetPosition({x, at.y, at.z});
}

void SetLocalZ(Node& node, float z) {
  const Vec3 at = node.LocalPosition();
  node.SetLocalPosition({at.x, at.y, z});
}

}  // namespace

int MiniGameHorseRace::GameId() const { return MiniGameId::kHorseRace; }

// Up to one fall gives rank 1, two to five rank 2, six to ten rank 3; from eleven on there is no
// medal, but still 10 points.
MiniGameHorseRace::Placing MiniGameHorseRace::PlacingOf(int falls) {
  if (falls < 2) return {1, 100};
  if (falls < 6) return {2, 80};
  if (falls <= 10) return {3, 60};
  return {4, 10};
}

void MiniGameHorseRace::Describe(Fields& fields) {
  fields("effect", effect);
  fields("backCam", backCam);
  fields("midCam", midCam);
  fields("runCam", runCam);
  fields("personPanel", personPanel);
  fields("horse", horse);
  fields("falldownPlayers", falldownPlayers);
  fields("timeBoard", timeBoard);
  fields("countDown", countDown);
  fields("speed", speed);
  fields("road", road);
  fields("blockTemplates", blockTemplates);
  fields("finishLine", finishLine);
  fields("startLine", startLine);
  fields("backFactor", backFactor);
  fields("midFactor", midFactor);
  fields("back", back);
  fields("crowds", crowds);
  fields("dust", dust);
}

void MiniGameHorseRace::OnStart() {
  Audio().PlayBgm(kMusic, AudioModule::kMusicVolume);
  GameResultPage::Check();
  ca = GetNode().Require<Camera>();

  halfScreen = KiruUtils::CalcCamSizeWithFixedHeight(kViewHeightPixels);
  if (Screen().Aspect() < kDesignAspect) {
    // An orthographic size is half the view's height, so this keeps the half width at 9.6: the
    // size is 7.2 on a 4:3 screen, against 5.4 at 16:9.
    const float size =
        kViewHalfWidth / static_cast<float>(Screen().width) * static_cast<float>(Screen().height);
    for (const Ref<Camera>& camera : {runCam, midCam, backCam, ca}) camera->SetOrthographicSize(size);
  }

  leftX = 0;
  for (const Ref<Camera>& camera : {runCam, midCam, backCam, ca}) SetX(camera->GetNode(), leftX);

  // Needs the final camera size from above, since the panel rests 0.4 over the view's bottom edge.
  // With the camera at height 0 and a size of 5.4 it shows at -5 and hides at -15.
  personPanelShowY = runCam->GetNode().Position().y - runCam->OrthographicSize() + kPanelAboveBottom;
  personPanelHideY = personPanelShowY - kPanelHiddenBelow;
  const Vec3 panelAt = personPanel->Position();
  personPanel->SetPosition({panelAt.x, personPanelHideY, panelAt.z});

  // Child 0 of the panel is passed over; the riders start at child 1.
  for (int i = 0; i < static_cast<int>(SelectPlayers.size()); ++i)
    SelectPlayers[i] = personPanel->Child(i + 1);
  for (const Ref<Armature>& faller : falldownPlayers)
    faller->OnComplete.Add(this, &MiniGameHorseRace::OnFalldownComplete);

  state = GState::SET;
  Listen();

  playerSlot = horse->GetNode().Require<RiderSlot>();
  playerSlot->SetDisplayIndex(RiderSlot::kNone);

  nextBackSpot = kFirstBackSpot;
  nextMidSpot = kFirstMidSpot;
  // Makes the run camera's step back, which is this spot plus 9.6, a whole number of road tiles,
  // so the road looks the same after it. With a half width of 9.6, 28.8 / 1.024 rounds up to 29
  // tiles, or 29.696, and the spot is 20.096.
  nextRunSpot = std::ceil(halfScreen.x * 3 / kRoadTile) * kRoadTile - kViewHalfWidth;

  horse->OnComplete.Add(this, &MiniGameHorseRace::OnAnimationComplete);
  horseCtrller = horse->GetNode().Require<Horse>();
  horseCtrller->OnHit.Add(this, &MiniGameHorseRace::OnHorseHitBlock);
  horseCtrller->OnFinish.Add(this, &MiniGameHorseRace::OnTouchFinishLine);
  if (back) back->onClick.Add(this, &MiniGameHorseRace::DoBack);
  reslovedBlocks = 0;
  PrepareGame();
}

void MiniGameHorseRace::PrepareGame() {
  TweenY(personPanel, personPanelShowY, kPanelSeconds).OnComplete(WhileAlive(*this, [this] { StartGame(); }));
}

void MiniGameHorseRace::StartGame() { state = GState::WAIT_PICK; }

Vec3 MiniGameHorseRace::WorldPointOf(const VTouch& touch) const {
  const Vec2 at = runCam->ScreenToWorld(Vec2(touch.Position));
  return {at, 0};
}

void MiniGameHorseRace::OnTouched(const VTouch& touch) {
  if (state == GState::RUNING) {
    // No second jump in the air: the name stays kJump until OnAnimationComplete starts the gallop
    // again.
    if (horse->LastAnimationName() == kJump) return;
    horseCtrller->EnableCollider(false);
    horse->Play(kJump, 1);
    Audio().PlaySound(kJumpSound);
    SetRunVolume(0);
    return;
  }
  if (state != GState::WAIT_PICK || touchListener) return;
  const Vec3 p = WorldPointOf(touch);
  for (int i = 0; i < static_cast<int>(SelectPlayers.size()); ++i) {
    const Vec3 rider = SelectPlayers[i]->Position();
    // A touch picks a rider when it is less than 2 to either side and lower than 3.5 above the
    // rider's position, with no lower limit. For a rider at (0, -5), a touch at (1.9, -1.6) picks
    // and one at (2, -1.6) does not.
    if (std::abs(p.x - rider.x) >= kPickHalfWidth || p.y >= rider.y + kPickHeight) continue;
    skin = i;
    selectedPlayer = SelectPlayers[i];
    srcPosition = selectedPlayer->LocalPosition();
    touchListener = Create<CTouchListener>(touch.TouchIndex);
    touchListener->MoveAction.Add(this, &MiniGameHorseRace::OnMove);
    touchListener->ReleaseAction.Add(this, &MiniGameHorseRace::OnRelease);
    CTouchManager::Instance().AddListener(touch.TouchIndex, touchListener);
    return;
  }
}

void MiniGameHorseRace::OnMove(const VTouch& touch) {
  const Vec3 p = WorldPointOf(touch);
  selectedPlayer->SetPosition({p.x, p.y - kDragBelowFinger, selectedPlayer->Position().z});
}

void MiniGameHorseRace::OnRelease(const VTouch&) {
  ClearTouch();
  // Set at once, so that a second touch cannot pick another rider while the countdown, the rider's
  // jump and the panel's way down run side by side.
  state = GState::COUNT_DOWN;
  countDown->StartCountdown(kCountdownDelay, true, WhileAlive(*this, [this] { OnCountDownComlete(); }));

  // Wherever the finger is lifted, the rider jumps onto the horse.
  const Vec3 horseAt = horse->GetNode().Position();
  const Ref<Node> rider = selectedPlayer;
  TweenPosition(rider, {horseAt.x + kMountAt.x, horseAt.y + kMountAt.y, rider->Position().z}, kMountSeconds)
      .SetOwner(this)
      .OnComplete([this, rider] {
        // Back to its place in the panel for the next race. The place is kept as a local one,
        // because the panel is sinking while the rider flies.
        rider->SetLocalPosition(srcPosition);
        ShowRider();
        timeBoard->SetHeadIcon(skin);
      });
  TweenY(personPanel, personPanelHideY, kPanelSeconds);
}

void MiniGameHorseRace::ClearTouch() {
  if (!touchListener) return;
  // OnRemove comes here too, when the touch manager may already be gone.
  if (CTouchManager::Exists()) CTouchManager::Instance().RemoveListener(touchListener);
  touchListener.reset();
}

void MiniGameHorseRace::Listen() {
  // DoRestart calls this whether or not DoBack has stopped the listening, and registering twice
  // would answer a touch twice.
  if (listening_) return;
  CTouchManager::Instance().TouchActions.Add(this, &MiniGameHorseRace::OnTouched);
  listening_ = true;
}

void MiniGameHorseRace::StopListening() {
  ClearTouch();
  if (listening_ && CTouchManager::Exists())
    CTouchManager::Instance().TouchActions.Remove(this, &MiniGameHorseRace::OnTouched);
  listening_ = false;
}

void MiniGameHorseRace::ShowRider() {
  playerSlot->SetDisplayIndex(PLAYER_2_SLOT[skin]);
  if (const Ref<Armature> rider = playerSlot->Shown()) rider->Play(kRide, Armature::kEndless);
}

void MiniGameHorseRace::OnCountDownComlete() {
  StopRunClip();
  runClip = Audio().PlaySound(kGallopLoop, EAudioFinHandleType::Circulate);
  state = GState::RUNING;
  horse->Play(kGallop, Armature::kEndless);
  ShowRider();
  timeBoard->StartTick();
}

void MiniGameHorseRace::OnUpdate() {
  if (state != GState::RUNING) return;
  const float dx = speed * Time().Delta();
  Node& horseNode = horse->GetNode();
  SetX(horseNode, horseNode.Position().x + dx);
  MoveRunCam(dx);
  MoveMidCam(dx);
  MoveBackCam(dx);
}

void MiniGameHorseRace::MoveMidCam(float dx) {
  Node& camera = midCam->GetNode();
  const float m = camera.Position().x + midFactor * dx;
  // Past the limit the camera goes back by the spot plus 9.6, one repeat of the layer, so the
  // picture stays the same. With a half width of 9.6 the limit is 7.92, and an m of 8 becomes
  // 0.08.
  SetX(camera, nextMidSpot < m - halfScreen.x ? m - kViewHalfWidth - nextMidSpot : m);
}

void MiniGameHorseRace::MoveBackCam(float dx) {
  Node& camera = backCam->GetNode();
  const float m = camera.Position().x + backFactor * dx;
  SetX(camera, nextBackSpot < m - halfScreen.x ? m - kViewHalfWidth - nextBackSpot : m);
}

void MiniGameHorseRace::MoveRunCam(float dx) {
  Node& camera = runCam->GetNode();
  const float before = camera.Position().x;
  float a = before + dx;
  if (nextRunSpot < a - halfScreen.x) {
    // The road wraps by whole tiles: what lies behind the view goes, and the next obstacle comes ahead.
    if (road->ChildCount() > 0) {
      const Ref<Node> first = road->Child(0);
      // Children stand in the order they were placed, so only the oldest is looked at. It is
      // measured from `before`, as the road's children keep their positions when the camera goes
      // back: at 29.6, with a half width of 9.6, what lies left of 18 goes.
      if (first->Position().x < before - halfScreen.x - kEdgeMargin) {
        if (first == startLine) {
          // The start line is kept for DoRestart; an obstacle is a clone and can be destroyed.
          startLine->SetParent(road->Parent());
          SetX(*startLine, kParkedX);
        } else {
          first->Destroy();
        }
      }
    }
    // With a spot of 20.096, a camera at 29.8 goes back to 0.104. The horse has to go back too, or
    // it would be left far ahead of the view.
    a = a - kViewHalfWidth - nextRunSpot;
    Node& horseNode = horse->GetNode();
    SetX(horseNode, horseNode.Position().x + (a - before));
    Log("horse race: {} of {} obstacles cleared", reslovedBlocks, TotalBlocks);

    Ref<Node> placed;
    float x = a + halfScreen.x + kEdgeMargin;
    // Counts obstacles cleared, not placed, so one that was only hit is followed by another and a
    // fall can lengthen the race. The finish line comes at the first wrap after the count is full.
    if (reslovedBlocks < TotalBlocks) {
      placed = Random().Pick(blockTemplates)->Clone(road);
      x += Random().Range(BlockRange.x, BlockRange.y);
    } else {
      placed = finishLine;
      placed->SetParent(road);
    }
    const Vec3 at = placed->Position();
    placed->SetPosition({x, placed == finishLine ? at.y : kBlockY, at.z});
    SetLocalZ(*placed, 0);
  }
  SetX(camera, a);
}

void MiniGameHorseRace::OnHorseHitBlock(bool isBlock) {
  // A horse that is stunned or has finished lifts its box, and whatever it then meets does not count.
  if (state != GState::RUNING) return;
  if (!isBlock) {
    reslovedBlocks += 1;
    return;
  }
  horseCtrller->EnableCollider(false);
  horse->Stop();
  horse->Play(kStand, Armature::kEndless);
  playerSlot->SetDisplayIndex(RiderSlot::kNone);
  const Ref<Armature> faller = falldownPlayers[skin];
  faller->GetNode().SetActive(true);
  faller->GoToAndPlay(kTumble, kTumbleFromSeconds, 1);
  const Vec3 horseAt = horse->GetNode().Position();
  faller->GetNode().SetPosition(
      {horseAt.x + kFallFrom.x, horseAt.y + kFallFrom.y, faller->GetNode().Position().z});
  faller->GoToAndPlay(kLanding, kFallAtSeconds, 1);
  // RESULT stands for the stun as well as the finish: OnUpdate halts and touches do nothing until
  // the delayed call in OnFalldownComplete sets RUNING again. The time board is not stopped, so a
  // fall costs time too.
  state = GState::RESULT;
  SetRunVolume(0);
  Audio().PlaySound(kFallSound);
}

void MiniGameHorseRace::OnFalldownComplete(const std::string&) {
  stunNum += 1;
  XFrameUtils::DelayCall(*this, Seconds{ROLE_STUN_DURATION}, [this] {
    // The obstacle goes before the box comes down, or the horse would hit it again at once. It is
    // the road's first child once the wraps have dropped the earlier ones.
    if (road->ChildCount() > 0) road->Child(0)->Destroy();
    horseCtrller->EnableCollider(true);
    horse->Play(kGallop, Armature::kEndless);
    SetRunVolume(1);
    ShowRider();
    state = GState::RUNING;
    falldownPlayers[skin]->GetNode().SetActive(false);
  });
}

void MiniGameHorseRace::OnAnimationComplete(const std::string&) {
  if (horse->LastAnimationName() != kJump) return;
  if (dust) {
    // Off and on again, so that the effect starts afresh even if the node is still active.
    dust->SetActive(false);
    dust->SetActive(true);
  }
  horseCtrller->EnableCollider(true);
  horse->Play(kGallop, Armature::kEndless);
  SetRunVolume(1);
}

void MiniGameHorseRace::OnTouchFinishLine() {
  // The first contact sets RESULT, so a second one cannot bring up the result twice.
  if (state != GState::RUNING) return;
  StopRunClip();
  timeBoard->StopTick();
  state = GState::RESULT;
  horse->Play(kStand, Armature::kEndless);
  playerSlot->SetDisplayIndex(PLAYER_2_SLOT[skin]);

  const auto [rank, score] = PlacingOf(stunNum);
  ShowMood(rank);
  effect->SetActive(true);
  XFrameUtils::DelayCall(*this, Seconds{kEffectAgainAfter}, [this] {
    effect->SetActive(false);
    effect->SetActive(true);
    Log("horse race: finished with rider {}", skin);
  });
  XFrameUtils::DelayCall(*this, Seconds{kResultAfter}, [this, rank, score] {
    // The child may have pressed back during these two seconds, and a result page must not open
    // over the way out.
    if (leaving_) return;
    GameResultPage::Instance()->ShowResult(this, score, Player().BestOf(GameId()), rank, SkinDict.at(skin));
  });
}

void MiniGameHorseRace::ShowMood(int rank) {
  // Without a medal the rider is sad, while the crowds merely idle.
  const bool won = rank < GameResultPage::kNoMedalRank;
  if (const Ref<Armature> rider = playerSlot->Shown()) rider->Play(won ? kCheer : kSad, Armature::kEndless);
  for (const Ref<Animator>& crowd : crowds) crowd->Play(won ? kCheer : kCrowdIdle);
}

void MiniGameHorseRace::SetRunVolume(float volume) {
  // The gallop loop is muted during jumps and falls rather than stopped, so the same clip can be
  // turned up again afterwards.
  if (runClip) runClip->SetVolume(volume);
}

void MiniGameHorseRace::StopRunClip() {
  // Forgotten once stopped: a second stop could end whatever sound uses its source by then.
  if (!runClip) return;
  Audio().StopSound(runClip);
  runClip = {};
}

void MiniGameHorseRace::DoBack() {
  StopListening();
  leaving_ = true;
  MiniGameManager::Instance().ExitMiniGame();
}

void MiniGameHorseRace::OnRemove() {
  StopRunClip();
  // The touch manager outlives the race's scene.
  StopListening();
}

void MiniGameHorseRace::DoRestart() {
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] {
    // A way out that was refused while the interstitial was pending: the race goes on after all.
    leaving_ = false;
    Listen();
    StopRunClip();
    effect->SetActive(false);
    timeBoard->ResetGame();
    timeBoard->StopTick();
    for (const Ref<Camera>& camera : {runCam, midCam, backCam, ca}) SetX(camera->GetNode(), leftX);
    for (const Ref<Node>& child : road->Children()) {
      // Both lines are used again in the next race, so they are parked or moved back; the other
      // children are obstacle clones and are destroyed.
      if (child == finishLine) {
        finishLine->SetParent(road->Parent());
        SetX(*finishLine, kParkedX);
      } else if (child != startLine) {
        child->Destroy();
      }
    }
    // With the obstacles gone, the start line is the road's first child again, where MoveRunCam
    // looks for it at the first wrap.
    startLine->SetParent(road);
    const Vec3 lineAt = startLine->LocalPosition();
    startLine->SetLocalPosition({kStartLineX, lineAt.y, lineAt.z});
    const Vec3 horseAt = horse->GetNode().Position();
    horse->GetNode().SetPosition({kHorseStart, horseAt.z});
    horse->Play(kStand, Armature::kEndless);
    // Finishing in mid-jump leaves the box lifted, and it would pass every obstacle of the next race.
    horseCtrller->EnableCollider(true);
    playerSlot->SetDisplayIndex(RiderSlot::kNone);
    for (const Ref<Armature>& faller : falldownPlayers) faller->GetNode().SetActive(false);
    for (const Ref<Animator>& crowd : crowds) crowd->Play(kCrowdIdle);
    // Both counters must start from zero: this one brings on the finish line, and stunNum decides
    // the placing.
    reslovedBlocks = 0;
    stunNum = 0;
    PrepareGame();
  }));
}

}  // namespace kiru
