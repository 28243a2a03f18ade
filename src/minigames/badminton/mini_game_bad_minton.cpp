/*
 * Plays a two-round badminton match as a loop of states: OnUpdate flies the shuttle between
 * TO_COMPUTER and TO_PLAYER until one side misses, and RESULT holds it still. The opponent's mood
 * animation then drives the game on: its end leads to CheckComplete, which serves again, changes
 * the opponent for round two or shows the result. StartRound works out one flight time that all
 * flights of the rally share. PrepareGame has to place the shuttle before StartRound, which
 * computes from its position.
 */
#include "minigames/badminton/mini_game_bad_minton.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_module.h"
#include "framework/save/player_manager.h"
#include "framework/util/while_alive.h"
#include "minigames/badminton/badminton_scoreboard.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/kiru_utils.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/ping_pong/court_mood.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

// TargetX comes from the narrower pair for flights to the opponent and from the wider one for
// flights to the child.
constexpr float TopLeftX = -5.63f, TopRightX = 5.63f;
constexpr float BottomLeftX = -7.8f, BottomRightX = 7.8f;
constexpr float TOP_HIT_Y = 2.84f;
constexpr float BOTTOM_HIT_Y = 0.39f;
// Where the opponent stands from the point that it hits, by ComputerType; it drifts towards the height.
constexpr std::array<Vec2, 4> ComputerOffsets{Vec2{0, 0}, Vec2{0.33f, -0.06f}, Vec2{-2.17f, -0.51f},
                                              Vec2{2.1f, 1.12f}};

constexpr Vec2 kServeFrom{0, -2};
constexpr float kServeTilt = 138;
constexpr float kShuttleTilt = 35;  // Added to its heading: the feathers trail.
constexpr float kFarScale = 0.3f, kNearScale = 1;

// Within this many flights of a rally the opponent runs at full pace; from the next it crawls.
constexpr float kTiredAfter = 0.8f;
// The share of the remaining gap closed in each frame: from 4 units away, 0.5 leaves 2 and then 1,
// while 0.01 leaves 3.96.
constexpr float kRunLerp = 0.5f, kCrawlLerp = 0.01f;
constexpr float kSwingLead = 0.8f;  // The stroke starts this long before the planned hit.
constexpr float kReach = 1;         // How far from its spot the opponent still hits.
constexpr float kMiddleWidth = 2;

constexpr float BAT_ANGLE_THRESHOLD = 45;
constexpr float BAT_STD_ROT = 31;
constexpr float kRacketBelowFinger = 2;  // So that the finger does not hide it.
constexpr float kRacketSwingSpan = 7;
constexpr float kRacketTiltOffset = 30;
constexpr float kGrabDistanceSquared = 9;
constexpr float kRayLength = 0.1f;

constexpr float kFirstDelay = 1;
constexpr float kCountdownDelay = 1;

constexpr std::string_view kIdle = "hd_1moren";   // "Moren": at rest.
constexpr std::string_view kStrokePrefix = "da";  // "Da": a stroke.
constexpr std::string_view kFollowThroughSuffix = "_1";

constexpr std::array PickAudioIds{SoundId{28001}, SoundId{28002}, SoundId{28003}, SoundId{28004}};
constexpr SoundId kChildScores{25005}, kChildScoresCheer{25008};
constexpr SoundId kOpponentScores{25006}, kOpponentScoresGroan{25007};

constexpr std::string_view kSceneName = "minigame-badminton";

// Moods of the deer and the cat: "gaoxing" glad, "shiwang" let down.
Rally::Moods OpponentMoods() {
  return {{1, "hd_2gaoxing"}, {2, "hd_2gaoxing"}, {3, "hd_5shiwang"}, {4, "hd_5shiwang"}, {5, "hd_5shiwang"}};
}

}  // namespace

MiniGameBadMinton::MiniGameBadMinton()
    : OpponentEmoDict{{"yu_lu_2", OpponentMoods()}, {"yu_mao_2", OpponentMoods()}} {}

int MiniGameBadMinton::GameId() const { return MiniGameId::kBadminton; }

void MiniGameBadMinton::Describe(Fields& fields) {
  fields("Ball", Ball);
  fields("Bat", Bat);
  fields("scoreBoard", scoreBoard);
  fields("gSpeed", gSpeed);
  fields("InitSpeed", InitSpeed);
  fields("startCountDown", startCountDown);
  fields("effect", effect);
  fields("mood", mood);
  fields("hitEffect", hitEffect);
}

void MiniGameBadMinton::OnStart() {
  const Rally::Opponent first = Rally::PickAny(OpponentEmoDict);
  randomEneKey = first.key;
  curEnemyAnim = first.moods;
  scoreBoard->LoadEnemyStyle(randomEneKey);

  gameScene = Scenes().Find(kSceneName);
  if (!gameScene) gameScene = GetNode().GetScene();
  Computer = Rally::FindOpponent(*gameScene, randomEneKey);
  Computer->OnComplete.Add(this, &MiniGameBadMinton::OnAnimationComplete);
  Computer->GetNode().SetActive(true);

  round = 1;
  halfScreen = KiruUtils::CalcCamSize();
  ca = GetNode().Require<Camera>();
  Rally::FitCourtWidth(*ca);

  GameResultPage::Check();
  CTouchManager::Instance().TouchActions.Add(this, &MiniGameBadMinton::OnTouched);
  state = GState::SET;
  scoreBoard->curRoundNum = 1;
  startCountDown->Complete.Add(this, &MiniGameBadMinton::OnCountDownComplete);
  StartRoutine(*this, DelayStart(kFirstDelay));
}

Routine MiniGameBadMinton::DelayStart(float seconds) {
  co_await Seconds{seconds};
  PrepareGame(true);
}

Routine MiniGameBadMinton::WaitEnterNextRound() {
  ChangeComputer();
  PrepareGame(true);
  co_return;
}

void MiniGameBadMinton::PrepareGame(bool ifCountDown) {
  Ball->SetLocalScale({1, 1, 1});
  Ball->SetLocalRotation(kServeTilt);
  Ball->SetXY(kServeFrom);
  if (ifCountDown) {
    startCountDown->StartCountdown(kCountdownDelay, false);
  } else {
    StartRound();
  }
  scoreBoard->ResetEmo();
}

void MiniGameBadMinton::OnCountDownComplete() { StartRound(); }

void MiniGameBadMinton::StartRound() {
  hitCount = 0;
  PlayIdle();
  TargetX = Random().Range(TopLeftX, TopRightX);
  cptFail = false;

  speed = {0, InitSpeed};
  // Time to the peak; gSpeed has to be negative. With InitSpeed 12 and gSpeed -12 this is 1
  // second, rise is 6, and a serve from y = -2 peaks at 4.
  const float t1 = -InitSpeed / gSpeed;
  const float rise = t1 * (gSpeed * -0.5f * t1);
  // Adds the fall from the peak to TOP_HIT_Y: in that example 1.16 units take about 0.44 seconds,
  // so time is about 1.44. The peak must not lie below TOP_HIT_Y, or the root is taken of a
  // negative number.
  time = t1 + std::sqrt((rise + Ball->Position().y - TOP_HIT_Y) * -2 / gSpeed);
  speed.x = (TargetX - Ball->Position().x) / time;
  CalcComputerResponse();
  eclipsed = 0;
  state = GState::TO_COMPUTER;
  Rally::PlayAny(PickAudioIds);
}

void MiniGameBadMinton::CalcComputerResponse() {
  // The side is judged from where the opponent stands now, not from the middle of the court: a
  // target less than 2 units away is MIDDLE.
  const float d = TargetX - Computer->GetNode().Position().x;
  computerType = std::abs(d) < kMiddleWidth ? ComputerType::MIDDLE
                 : d < 0                    ? ComputerType::LEFT
                                            : ComputerType::RIGHT;
  ++hitCount;
  // hitCount counts flights to the opponent, the serve included: the eighth gives 0.8, which is
  // not above the limit, and the ninth gives 0.9 and makes the opponent crawl.
  cptFail = static_cast<float>(hitCount) / 10 > kTiredAfter;
}

void MiniGameBadMinton::Fly(float dt, float fromScale, float toScale) {
  eclipsed += dt;
  Ball->SetLocalScale(Lerp(fromScale, toScale, Clamp01(eclipsed / time)));
  const Vec2 at = Ball->Position();
  // Uses the speed from before this frame's change together with the half-gravity term, so the arc
  // keeps its shape at any frame rate.
  Ball->SetXY({at.x + speed.x * dt, at.y + speed.y * dt + 0.5f * gSpeed * dt * dt});
  speed.y += gSpeed * dt;
  SetBallAngle();
}

void MiniGameBadMinton::SetBallAngle() {
  Ball->SetLocalRotation(Degrees(std::atan2(speed.y, speed.x)) + kShuttleTilt);
}

void MiniGameBadMinton::OnUpdate() {
  const float dt = Time().Delta();
  if (state == GState::TO_COMPUTER) {
    Fly(dt, kNearScale, kFarScale);
    // The opponent does not react until the shuttle has passed its peak.
    if (speed.y >= 0) return;
    const Vec2 offset = ComputerOffsets.at(static_cast<size_t>(computerType));
    // The prefix test keeps a stroke from restarting in each frame. Follow-through names begin
    // with the same prefix, so a new stroke also waits until PlayIdle has replaced the last one.
    if (!Computer->LastAnimationName().starts_with(kStrokePrefix) && time - eclipsed < kSwingLead) {
      Computer->Stop();
      Computer->Play(std::string(kStrokePrefix) + std::to_string(static_cast<int>(computerType)), 1);
    }
    Node& opponent = Computer->GetNode();
    const Vec2 at = opponent.Position();
    // Aims for TargetX less the offset, the same offset that CheckComputer takes off, so an
    // opponent that has arrived is in reach of a shuttle that comes down at TargetX.
    opponent.SetXY(
        {Lerp(at.x, TargetX - offset.x, cptFail ? kCrawlLerp : kRunLerp), Lerp(at.y, offset.y, Clamp01(dt))});
    if (Ball->Position().y < TOP_HIT_Y) CheckComputer();
  } else if (state == GState::TO_PLAYER) {
    Fly(dt, kFarScale, kNearScale);
    if (speed.y < 0 && Ball->Position().y < BOTTOM_HIT_Y) CheckPlayer();
  }
}

void MiniGameBadMinton::CheckComputer() {
  Computer->Stop();
  const Vec2 offset = ComputerOffsets.at(static_cast<size_t>(computerType));
  const float d = std::abs(Ball->Position().x - offset.x - Computer->GetNode().Position().x);
  if (d > kReach) {
    scoreBoard->PlayerWin();
    if (mood) mood->Cheer();
    PlayEmotion(Random().Value() > 0.5f ? EEnemyEmotion::SHI_WANG : EEnemyEmotion::SHANG_XIN);
    // OnUpdate moves nothing in RESULT, so the shuttle stays where it was missed until PrepareGame
    // puts it back.
    state = GState::RESULT;
    Audio().PlaySound(kChildScores);
    Audio().PlaySound(kChildScoresCheer);
    return;
  }
  // Follows the stroke just played with its second half, da1 with da1_1 for instance.
  Computer->Play(Computer->LastAnimationName() + std::string(kFollowThroughSuffix), 1);
  // Turning the speed round at the same height sends the shuttle back up to the peak of the serve,
  // so the later flights of the rally clear TOP_HIT_Y as well.
  speed.y = -speed.y;
  state = GState::TO_PLAYER;
  TargetX = Random().Range(BottomLeftX, BottomRightX);
  eclipsed = 0;
  speed.x = (TargetX - Ball->Position().x) / time;
  Rally::PlayAny(PickAudioIds);
}

void MiniGameBadMinton::CheckPlayer() {
  // Tested in each frame of the fall below BOTTOM_HIT_Y, so a late racket can still return the
  // shuttle until it drops out of view.
  if (Rally::HitsAlong(*GetNode().GetScene(), Ball->Position(), {0, -1}, kRayLength)) {
    Rally::BurstAt(hitEffect, Ball->Position());
    speed.y = -speed.y;
    state = GState::TO_COMPUTER;
    TargetX = Random().Range(TopLeftX, TopRightX);
    eclipsed = 0;
    speed.x = (TargetX - Ball->Position().x) / time;
    CalcComputerResponse();
    Rally::PlayAny(PickAudioIds);
    return;
  }
  // The bottom of what this camera shows, on any screen.
  if (Ball->Position().y >= -ca->OrthographicSize()) return;
  scoreBoard->PlayerFail();
  if (mood) mood->Sad();
  state = GState::RESULT;
  Computer->Stop();
  PlayEmotion(Random().Value() > 0.5f ? EEnemyEmotion::GAO_XING : EEnemyEmotion::KAI_XIN);
  Audio().PlaySound(kOpponentScores);
  Audio().PlaySound(kOpponentScoresGroan);
}

void MiniGameBadMinton::OnAnimationComplete(const std::string& type) {
  // The suffix has to be tested first: these names start with the stroke prefix too and would be
  // ignored below, leaving the opponent without its idle.
  if (type.ends_with(kFollowThroughSuffix)) return PlayIdle();
  if (type == kIdle || type.starts_with(kStrokePrefix)) return;
  // What is left is a mood, played after a point; its end is the one place from which
  // CheckComplete is called.
  PlayIdle();
  CheckComplete();
}

void MiniGameBadMinton::CheckComplete() {
  if (!scoreBoard->CheckRoundComplete()) return PrepareGame(false);
  // Round two is played whoever won round one.
  if (scoreBoard->curRoundNum == 1) {
    scoreBoard->EnterNextRound();
    StartRoutine(*this, WaitEnterNextRound());
    return;
  }
  const int best = Player().BestOf(GameId());
  GameResultPage::Instance()->ShowResult(this, scoreBoard->playerWinNum, best, scoreBoard->GetPlayerRank());
}

void MiniGameBadMinton::ChangeComputer() {
  const Rally::Opponent next = Rally::PickOther(OpponentEmoDict, randomEneKey);
  randomEneKey = next.key;
  curEnemyAnim = next.moods;
  scoreBoard->LoadEnemyStyle(randomEneKey);
  // The old opponent has to be unhooked while Computer still points to it.
  Computer->OnComplete.Remove(this, &MiniGameBadMinton::OnAnimationComplete);
  Computer = Rally::SwapOpponent(*gameScene, *Computer, randomEneKey);
  Computer->OnComplete.Add(this, &MiniGameBadMinton::OnAnimationComplete);
  Rally::ShowChangeEffect(*this, effect, Computer->GetNode());
}

void MiniGameBadMinton::PlayEmotion(EEnemyEmotion emotion) {
  Computer->Play(curEnemyAnim.at(static_cast<int>(emotion)), 1);
}

void MiniGameBadMinton::PlayIdle() { Computer->Play(kIdle, Armature::kEndless); }

Vec2 MiniGameBadMinton::WorldUnder(const VTouch& touch) const {
  return ca->ScreenToWorld(Vec2(touch.Position));
}

void MiniGameBadMinton::OnTouched(const VTouch& touch) {
  if (touchListener.Held()) return;
  const Vec2 offset = WorldUnder(touch) - Vec2(Bat->Position());
  // Compares squares: an offset of (2, 2) gives 8 and grabs the racket, (3, 0) gives 9 and does
  // not.
  if (offset.x * offset.x + offset.y * offset.y >= kGrabDistanceSquared) return;
  touchListener.Take(this, touch.TouchIndex, &MiniGameBadMinton::OnMove, &MiniGameBadMinton::OnRelease);
}

void MiniGameBadMinton::OnMove(const VTouch& touch) {
  const Vec2 w = WorldUnder(touch);
  Bat->SetXY({w.x, w.y - kRacketBelowFinger});
  // At x = 0 swing is -1 and the racket stands at 30 degrees; at 7 the -91 is cut to -45, giving
  // -14, and at -7 the 89 is cut to 45, giving 76.
  const float swing = std::clamp(w.x / kRacketSwingSpan, -1.0f, 1.0f) * -90 + kRacketTiltOffset - BAT_STD_ROT;
  Bat->SetLocalRotation(std::clamp(swing, -BAT_ANGLE_THRESHOLD, BAT_ANGLE_THRESHOLD) + BAT_STD_ROT);
}

void MiniGameBadMinton::OnRelease(const VTouch&) { touchListener.Release(); }

void MiniGameBadMinton::ReleaseTouches() {
  touchListener.Release();
  if (CTouchManager::Exists())
    CTouchManager::Instance().TouchActions.Remove(this, &MiniGameBadMinton::OnTouched);
}

void MiniGameBadMinton::DoBack() {
  // Touches are let go first, so that none reaches the game while it is closing.
  ReleaseTouches();
  MiniGameManager::Instance().ExitMiniGame();
}

void MiniGameBadMinton::DoRestart() {
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] {
    round = 1;
    scoreBoard->ResetGame();
    if (mood) mood->Calm();
    PrepareGame(true);
  }));
}

}  // namespace kiru
