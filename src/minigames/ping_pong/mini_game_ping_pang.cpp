/*
 * Runs a match as a state machine driven by OnUpdate: Fly moves the ball, `times` counts the
 * seconds spent in the current state, and when they are up the next state follows. A rally loops
 * through TO_COMPUTER, COMPUTER_BOUNCE, TO_PLAYER and BOUNCE until CheckComputer or CheckPlayer
 * gives a point. CheckComplete then shows the result or, after a delay, has
 * OnStartCountDownComplete serve again. Touches move the bat independently, and the ball meets it
 * only when CheckPlayer looks for a collider.
 */
#include "minigames/ping_pong/mini_game_ping_pang.h"

#include <algorithm>
#include <array>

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
#include "framework/time/x_frame_utils.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/kiru_utils.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/ping_pong/court_mood.h"
#include "minigames/ping_pong/pingpang_scoreboard.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/game_start_count_down.h"

namespace kiru {
namespace {

constexpr float TopBounceY = 1.67f;
constexpr float BottomBounceY = -1.42f;
constexpr float TopLeftX = -4.97f, TopRightX = 5.65f;
constexpr float BottomLeftX = -6.35f, BottomRightX = 7;
constexpr float COMPUTER_BATY = 2.9f;
constexpr Vec2 kServeFrom{0.26f, -2.5f};
constexpr float kServeZ = 10;
constexpr float kMissedZ = -0.98f;  // A missed ball passes in front of everything.
constexpr float kFarScale = 0.3f, kNearScale = 1;
// The opponent keeps this far to the right of the ball in flight (only x counts), and of the ball that has
// bounced.
constexpr Vec3 AI_CATCH_OFFSET{2, -0.5f, 0};
constexpr float kBounceFollowOffsetX = 1.7f;
// The ball rises from the far bounce to the opponent's bat.
constexpr float kComputerReachY = 2.63f;

constexpr std::string_view HIT_ANIM_PREFIX = "da";
constexpr std::string_view kStroke = "da2";
constexpr std::string_view kFollowThroughSuffix = "_1";

constexpr float AI_WIN_RATE = 90;  // In a hundred.
constexpr Vec2 RATE_RANGE{0, 100};

constexpr float kNextServeDelay = 0.5f;
constexpr float kFirstCountdownDelay = 1;
constexpr float kRestartCountdownDelay = 0.2f;

// The bat leans with the side of the table that it is on: 115 degrees at the far left, -65 at the far right.
constexpr float kBatLeanCentreX = 0.42f;
constexpr float kBatLeanSpan = -8.8f;
constexpr float kBatLeanDegrees = 90;
constexpr float kBatUprightDegrees = 25;

constexpr std::array PickAudioIds{SoundId{27001}, SoundId{27002}, SoundId{27003}, SoundId{27004}};
constexpr SoundId kChildScores{25005}, kChildScoresPing{27006};
constexpr SoundId kOpponentScores{25006}, kOpponentScoresPing{27005};

constexpr std::string_view kSceneName = "minigame-pingpang";

// Moods of the deer and the cat: "moren" idle, "gaoxing" glad, "shiwang" let down.
Rally::Moods OpponentMoods() {
  // The keys are EEnemyEmotion values, as PlayEmotion casts them; Invalid (0) has no entry, so
  // at() would throw for it.
  return {{1, "hd_1moren"},   {2, "hd_2gaoxing"}, {3, "hd_2gaoxing"},
          {4, "hd_5shiwang"}, {5, "hd_5shiwang"}, {6, "hd_5shiwang"}};
}

}  // namespace

// The scoreboard's icon table uses the same two keys, and LoadEnemyStyle looks them up with at(),
// so a new opponent has to be added in both places.
MiniGamePingPang::MiniGamePingPang()
    : OpponentEmoDict{{"pingpang_lu_2", OpponentMoods()}, {"pingpang_mao_2", OpponentMoods()}} {}

int MiniGamePingPang::GameId() const { return MiniGameId::kPingPong; }

void MiniGamePingPang::Describe(Fields& fields) {
  fields("Bat", Bat);
  fields("Ball", Ball);
  fields("TIMES", TIMES);
  fields("InitSpeed", InitSpeed);
  fields("BounceTime", BounceTime);
  fields("scoreBoard", scoreBoard);
  fields("StartCountDown", StartCountDown);
  fields("effect", effect);
  fields("mood", mood);
  fields("hitEffect", hitEffect);
}

void MiniGamePingPang::OnStart() {
  const Rally::Opponent first = Rally::PickAny(OpponentEmoDict);
  randomEneKey = first.key;
  curEnemyAnim = first.moods;
  scoreBoard->LoadEnemyStyle(randomEneKey);

  gameScene = Scenes().Find(kSceneName);
  if (!gameScene) gameScene = GetNode().GetScene();
  // Both opponents hear their own animations end, so that the second round's strokes follow through too.
  for (const Ref<Armature>& opponent : Rally::AllOpponents(*gameScene, OpponentEmoDict)) {
    opponent->OnComplete.Add(this, &MiniGamePingPang::AnimationPlayState);
  }
  Computer = Rally::FindOpponent(*gameScene, randomEneKey);
  Computer->GetNode().SetActive(true);

  KiruUtils::CalcCamSize();
  ca = Camera::Main();
  Rally::FitCourtWidth(*ca);

  GameResultPage::Check();
  CTouchManager::Instance().TouchActions.Add(this, &MiniGamePingPang::OnTouched);

  State = GState::SET;
  Ball->SetXY(kServeFrom);
  Ball->SetLocalScale({1, 1, 1});
  round = 1;
  score = 0;
  StartCountDown->Complete.Add(this, &MiniGamePingPang::OnStartCountDownComplete);
  StartCountDown->StartCountdown(kFirstCountdownDelay, false);
}

// Runs after a countdown and after the delay that follows a point. If that point ended a round,
// the serve at the end is made under a new countdown, with OnUpdate holding the ball, and made
// afresh when that countdown completes.
void MiniGamePingPang::OnStartCountDownComplete() {
  if (scoreBoard->CurRoundComplete()) {
    scoreBoard->EnterNextRound();
    ChangeComputer();
    StartCountDown->StartCountdown(0, false);
  }
  StartRound();
}

void MiniGamePingPang::StartRound() {
  Ball->SetPosition({kServeFrom, kServeZ});
  Ball->SetLocalScale({1, 1, 1});
  TargetPosition = {kServeFrom.x, TopBounceY};
  xSpeed = (kServeFrom.x - Ball->Position().x) / TIMES;
  ySpeed = InitSpeed;
  CalcSpeed();
  times = 0;
  State = GState::TO_COMPUTER;
}

// Solves for the flight that reaches TargetPosition in TIMES seconds: xSpeed is constant, and
// gspeed is the vertical acceleration that makes ySpeed * TIMES + gspeed * TIMES * TIMES / 2 equal
// the height to cover. The ball's position, TargetPosition and ySpeed must be set first. With the
// default TIMES 2 and InitSpeed 3, a serve from y -2.5 to 1.67 gives (6 - 4.17) * -2 / 4 = -0.915.
void MiniGamePingPang::CalcSpeed() {
  const Vec2 ball = Ball->Position();
  xSpeed = (TargetPosition.x - ball.x) / TIMES;
  gspeed = (ySpeed * TIMES - (TargetPosition.y - ball.y)) * -2 / (TIMES * TIMES);
  direction = Normalized(TargetPosition - ball);
}

void MiniGamePingPang::Fly(float dt) {
  times += dt;
  Ball->SetXY(Vec2(Ball->Position()) + Vec2{xSpeed * dt, ySpeed * dt});
}

void MiniGamePingPang::OnUpdate() {
  // The comparison relies on the order of GState: TO_COMPUTER to COMPUTER_FAIL are the states in
  // which the ball moves.
  if (StartCountDown->ifCountingDown || State < GState::TO_COMPUTER || State > GState::COMPUTER_FAIL) return;
  const float dt = Time().Delta();
  Fly(dt);
  const float scale = Ball->LocalScale().x;
  Node& opponent = Computer->GetNode();
  switch (State) {
    case GState::TO_COMPUTER:
      // The blend starts from the present scale, so its small factor, about 0.1 at the end of the
      // flight, adds up frame by frame.
      Ball->SetLocalScale(Lerp(scale, kFarScale, Clamp01(0.1f * times / TIMES)));
      ySpeed += gspeed * dt;
      opponent.SetXY({Ball->Position().x + AI_CATCH_OFFSET.x, opponent.Position().y});
      if (times / TIMES < 1) return;
      if (Ball->Position().x < TopLeftX || Ball->Position().x > TopRightX) return StartRound();
      State = GState::COMPUTER_BOUNCE;
      times = 0;
      // gspeed is not applied during a bounce, so the climb is straight: from about 1.67 to 2.63
      // in the default 0.2 seconds is 4.8 units a second.
      ySpeed = (kComputerReachY - Ball->Position().y) / BounceTime;
      Computer->Play(kStroke, 1);
      Rally::PlayAny(PickAudioIds);
      return;
    case GState::COMPUTER_BOUNCE:
      opponent.SetXY({Ball->Position().x + kBounceFollowOffsetX, opponent.Position().y});
      if (times / BounceTime >= 1) CheckComputer();
      return;
    case GState::TO_PLAYER:
      Ball->SetLocalScale(Lerp(scale, kNearScale, Clamp01(0.03f * times / TIMES)));
      ySpeed += gspeed * dt;
      if (times / TIMES < 1) return;
      if (Ball->Position().x < BottomLeftX || Ball->Position().x > BottomRightX) return StartRound();
      times = 0;
      State = GState::BOUNCE;
      // The ball leaves the table as fast as it came down. With the defaults, a return from y 2.9
      // lands at about -1.32 units a second, so it rises roughly 0.26 before CheckPlayer runs.
      ySpeed = -ySpeed;
      Rally::PlayAny(PickAudioIds);
      return;
    case GState::BOUNCE:
      Ball->SetLocalScale(Lerp(scale, kNearScale, Clamp01(0.5f * times / BounceTime)));
      if (times / BounceTime >= 1) CheckPlayer();
      return;
    case GState::PLAYER_FAIL:
    case GState::COMPUTER_FAIL:
      if (times / BounceTime >= 1) CheckComplete();
      return;
    default:
      return;
  }
}

void MiniGamePingPang::CheckComputer() {
  // A draw from 0 to 100 that exceeds 90 is a miss, so the opponent fails about one stroke in ten.
  if (Random().Range(RATE_RANGE.x, RATE_RANGE.y) > AI_WIN_RATE) {
    PlayEmotion(EEnemyEmotion::SHI_WANG);
    Audio().PlaySound(kChildScores);
    Audio().PlaySound(kChildScoresPing);
    scoreBoard->PlayerWin();
    if (mood) mood->Cheer();
    Ball->SetPosition({Vec2(Ball->Position()), kMissedZ});
    times = 0;
    State = GState::PLAYER_FAIL;
    return;
  }
  Ball->SetXY({Ball->Position().x, COMPUTER_BATY});
  State = GState::TO_PLAYER;
  TargetPosition = {Random().Range(BottomLeftX, BottomRightX), BottomBounceY};
  times = 0;
  xSpeed = (TargetPosition.x - Ball->Position().x) / TIMES;
  ySpeed = -InitSpeed;
  CalcSpeed();
}

void MiniGamePingPang::CheckPlayer() {
  // The bat is not looked up: a collider of the scene at the ball, or 0.01 above it, counts as a
  // hit. The bat has to be there at the very end of the bounce.
  if (!Rally::HitsAlong(*GetNode().GetScene(), Ball->Position(), {0, 1}, 0.01f)) {
    PlayEmotion(EEnemyEmotion::GAO_XING);
    scoreBoard->PlayerFail();
    if (mood) mood->Sad();
    Audio().PlaySound(kOpponentScores);
    Audio().PlaySound(kOpponentScoresPing);
    Ball->SetPosition({Vec2(Ball->Position()), kMissedZ});
    times = 0;
    State = GState::PLAYER_FAIL;
    return;
  }
  Rally::BurstAt(hitEffect, Ball->Position());
  TargetPosition = {Random().Range(TopLeftX, TopRightX), TopBounceY};
  times = 0;
  State = GState::TO_COMPUTER;
  ySpeed = InitSpeed;
  xSpeed = (TargetPosition.x - Ball->Position().x) / TIMES;
  CalcSpeed();
}

void MiniGamePingPang::CheckComplete() {
  ++round;
  scoreBoard->CountDown();
  // This runs once a point, and a round ends at a side's third, so a round won is counted once.
  // EnterNextRound clears pScore before the next point.
  if (scoreBoard->pScore == PingpangScoreboard::MAX_SCORE_THRESHOLD) ++scoreBoard->winRound;
  if (!scoreBoard->CheckComplete()) {
    // SET halts OnUpdate, so this method is not entered again during the delay.
    State = GState::SET;
    XFrameUtils::DelayCall(*this, Seconds{kNextServeDelay}, [this] { OnStartCountDownComplete(); });
    return;
  }
  State = GState::RESULT;
  const int best = Player().BestOf(GameId());
  GameResultPage::Instance()->ShowResult(this, scoreBoard->winRound, best, scoreBoard->GetRankByScore());
  touchListener.Release();
}

void MiniGamePingPang::ChangeComputer() {
  const Rally::Opponent next = Rally::PickOther(OpponentEmoDict, randomEneKey);
  randomEneKey = next.key;
  curEnemyAnim = next.moods;
  scoreBoard->LoadEnemyStyle(randomEneKey);
  Computer = Rally::SwapOpponent(*gameScene, *Computer, randomEneKey);
  Rally::ShowChangeEffect(*this, effect, Computer->GetNode());
}

// A stroke has two parts: when "da2" ends, "da2_1" follows, and its underscore keeps it from being
// extended again. The end of any other animation, idle included, plays idle once more.
void MiniGamePingPang::AnimationPlayState(const std::string& type) {
  if (type.starts_with(HIT_ANIM_PREFIX) && type.find('_') == std::string::npos) {
    Computer->Play(type + std::string(kFollowThroughSuffix), 1);
  } else {
    PlayEmotion(EEnemyEmotion::IDLE);
  }
}

void MiniGamePingPang::PlayEmotion(EEnemyEmotion emotion) {
  Computer->Play(curEnemyAnim.at(static_cast<int>(emotion)), 1);
}

void MiniGamePingPang::OnTouched(const VTouch& touch) {
  if (State == GState::END) return;
  SetBat(touch.Position);
  touchListener.Take(this, touch.TouchIndex, &MiniGamePingPang::OnMove, &MiniGamePingPang::OnRelease);
}

void MiniGamePingPang::OnMove(const VTouch& touch) { SetBat(touch.Position); }

void MiniGamePingPang::OnRelease(const VTouch&) { touchListener.Release(); }

void MiniGamePingPang::SetBat(Vec3 screenPosition) {
  Bat->SetXY(ca->ScreenToWorld(Vec2(screenPosition)));
  // The position is read back after the move, so the angle fits the new place. The negative span
  // reverses the lean on the right: at x 4.82 the ratio is 4.4 / -8.8 = -0.5, and the angle -45 +
  // 25 = -20 degrees.
  const float lean = std::clamp((Bat->Position().x - kBatLeanCentreX) / kBatLeanSpan, -1.0f, 1.0f);
  Bat->SetLocalRotation(lean * kBatLeanDegrees + kBatUprightDegrees);
}

void MiniGamePingPang::ClearGame() {
  touchListener.Release();
  if (CTouchManager::Exists())
    CTouchManager::Instance().TouchActions.Remove(this, &MiniGamePingPang::OnTouched);
}

void MiniGamePingPang::DoBack() {
  ClearGame();
  MiniGameManager::Instance().ExitMiniGame();
}

void MiniGamePingPang::DoRestart() {
  // The present opponent stays on court, and the next change of round swaps it.
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] {
    round = 1;
    score = 0;
    scoreBoard->ResetGame();
    if (mood) mood->Calm();
    StartCountDown->StartCountdown(kRestartCountdownDelay, false);
  }));
}

void MiniGamePingPang::OnFail() { StartRound(); }

void MiniGamePingPang::OnScore() {
  State = GState::RESULT;
  StartRound();
}

}  // namespace kiru
