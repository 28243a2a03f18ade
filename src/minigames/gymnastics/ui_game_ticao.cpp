/*
 * Runs a thirty-second tracing game in which two flows share `process`. CtrlRoutine sets up, waits
 * for the countdown, and then each frame lets Step test the finger against the markers and
 * ClockStep test the time. The drag handlers move the ribbon and the gymnast and store the
 * finger's position for Step; OnDrag also sends `process` back to kToStart when the finger leaves
 * the outline. The routine ends when it shows the result, and only GameReset starts another.
 */
#include "minigames/gymnastics/ui_game_ticao.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/particles.h"
#include "engine/anim/trail.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/app/assetbundle_module.h"
#include "framework/audio/audio_module.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/save/player_manager.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/result/game_result_page.h"
#include "minigames/widgets/game_start_count_down.h"
#include "platform/device.h"
#include "shell/ui_loading.h"

namespace kiru {
namespace {

constexpr SoundId kMusic{223001};
constexpr SoundId kTrailLoop{223002};
constexpr SoundId kOutlineDone{223003};
constexpr SoundId kOffThePath{223004};
constexpr float kMusicVolume = 0.7f;
constexpr Vec2 kLeft{-1, 0};

// Counter-clockwise positive, within (-180, 180]; 0 for a zero vector.
float SignedAngle(Vec2 from, Vec2 to) {
  if (from == Vec2(0) || to == Vec2(0)) return 0;
  float degrees = (std::atan2(to.y, to.x) - std::atan2(from.y, from.x)) * 180 / std::numbers::pi_v<float>;
  // One turn is enough to bring the difference into range: from 170 to -170 degrees gives -340,
  // which becomes 20.
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

// `TIME_FORAMT`: whole minutes and seconds, two digits each; never below zero.
std::string ClockText(float seconds) {
  const int whole = std::max(0, static_cast<int>(seconds));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

// The keys must run from 0 without a gap, because LoadRandomRoutine draws a number from the
// table's size and looks it up with at(), which throws for a missing key.
UIGameTicao::UIGameTicao()
    : MapPosDict{
          {0, {{326.3f, -387.1f}, {-300, 371}, "Ticao_1"}}, {1, {{47, 434}, {-382, -193}, "Ticao_2"}},
          {2, {{293, -88}, {-416, 87}, "Ticao_3"}},         {3, {{388, -171}, {258, -352}, "Ticao_5"}},
          {4, {{732, 249}, {-733, 268}, "Ticao_6"}},        {5, {{471, -281}, {-71.3f, 28.8f}, "Ticao_7"}},
      } {}

UIGameTicao::~UIGameTicao() = default;

int UIGameTicao::GameId() const { return MiniGameId::kGymnastics; }

void UIGameTicao::OnInit() { InitUI(); }

void UIGameTicao::InitUI() {
  const Node& root = GetNode();
  routine = root.Require<Image>("routine");
  s = root.Require<UiRect>("s");
  e = root.Require<UiRect>("e");
  trail = root.Require("trail");
  render = trail->Require<Trail>();
  psEff = trail->Require<Particles>("eff");
  rtsDb = root.Require("zqm");
  db = rtsDb->Require<Armature>();
  go_mask = root.Require("mask");
  txt_time = root.Require<Text>("tr/bg/time");
  btn_back = root.Require("btn_back");
  countdown = root.GetInChildren<GameStartCountDown>(Include::Inactive);
  if (!countdown) Fail("{} has no countdown", root.Path());
  coach_ = root.Require<Armature>("stage/coach");
  doneEff_ = e->GetNode().Require<Particles>("done");

  coach_->OnComplete.Add(this, [this](const std::string&) { coach_->Play("idle"); });
  db->OnComplete.Add(this, [this](const std::string&) { db->Play("fly"); });
  render->SetEnabled(false);
  boneData = db->FindBone(IK_BONE_NAME);
  handData = db->FindBone(IK_TARGET_NAME);
  armData = db->FindBone(ARM_BONE_NAME);
  if (!boneData || !handData || !armData) Fail("the gymnast lacks a bone of the ribbon's reach");
  // The way from the hand to the stick's tip, measured once in the pose the panel starts with.
  // RedirectPosition subtracts it from the finger's point to place the hand.
  IKOffset = boneData.WorldPosition() - handData.WorldPosition();
  IKOffset.z = 0;

  s->GetNode().SetActive(false);

  const Ref<UUIEventMultListener> mask = UUIEventMultListener::Get(go_mask, 1, true);
  mask->OnBeginDragWithData.Add(this, &UIGameTicao::OnBeginDrag);
  mask->OnDragWithData.Add(this, &UIGameTicao::OnDrag);
  mask->OnDragEndWithData.Add(this, &UIGameTicao::OnEndDrag);
  UUIEventMultListener::Get(btn_back, 1, true)->OnClick.Add(this, [this](Ref<Node>) { BtnBackHandle(); });
}

void UIGameTicao::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  LoadWinData();
}

void UIGameTicao::LoadWinData() {
  Audio().PlayBgm(kMusic, kMusicVolume);
  GameReset();
}

void UIGameTicao::OnClose() {
  UIBase::OnClose();
  WinRoutine.Stop();
  StopTrailSound();
}

void UIGameTicao::OnDispose() { StopTrailSound(); }

void UIGameTicao::ExtraPanelIndexHandle() { GetNode().SetAsFirstSibling(); }

void UIGameTicao::DoRestart() {
  MiniGameManager::Instance().ShowResetHandle(WhileAlive(*this, [this] { GameReset(); }));
}

void UIGameTicao::GameReset() {
  WinRoutine.Stop();
  process = kSetUp;
  WinRoutine = StartRoutine(*this, CtrlRoutine());
}

int UIGameTicao::GetRankByFinishNum(int finishNum) {
  if (finishNum > 7) return 1;
  if (finishNum > 4) return 2;
  if (finishNum <= 0) return GameResultPage::kNoMedalRank;
  return 3;
}

// --- The control routine

Routine UIGameTicao::CtrlRoutine() {
  while (true) {
    if (process == kSetUp) {
      ifStartCountdown = false;
      s->GetNode().SetActive(false);
      e->GetNode().SetActive(false);
      routine->GetNode().SetActive(false);
      txt_time->SetText(ClockText(GAME_DURATION));
      finishNum = 0;
      co_await NextFrame{};
      GameResultPage::Check();
      // The callback has to come after this call has returned: run inside it, its kClockStarts
      // would be overwritten by kCountingDown below, and the clock would not start.
      countdown->StartCountdown(0, true, WhileAlive(*this, [this] { process = kClockStarts; }));
      process = kCountingDown;
    }
    if (Step()) {
      co_await NextFrame{};
      continue;
    }
    if (ClockStep()) co_return;
    co_await NextFrame{};
  }
}

// The tests follow one another so that one call can go from kClockStarts through kNewOutline to
// kToStart, and on to kToEnd if the finger already rests on the start marker. During the countdown
// none of them matches.
bool UIGameTicao::Step() {
  if (process == kClockStarts) {
    startTimer = Time().RealNow();
    startTime = startTimer + GAME_DURATION;
    ifStartCountdown = true;
    process = kNewOutline;
  }
  if (process == kNewOutline) {
    LoadRandomRoutine();
    process = kToStart;
  }
  if (process == kToStart && ifDragging && IsFingerNear(*s)) {
    s->GetNode().SetActive(false);
    process = kToEnd;
  } else if (process == kToEnd && ifDragging && IsFingerNear(*e)) {
    ++finishNum;
    Cheer(true);
    process = kNewOutline;  // The next outline shows at once.
    // Goes one level deep at most: the nested call begins with a new outline and can only reach
    // its start marker, as the end marker is tested in the else branch.
    return Step();
  }
  return !ifStartCountdown;
}

// True once the time is over and the result is shown.
bool UIGameTicao::ClockStep() {
  txt_time->SetText(ClockText(startTime - Time().RealNow()));
  if (Time().RealNow() - startTimer < GAME_DURATION) return false;
  // The back button's interstitial is up: the panel is about to go, so it must not leave a result page
  // behind.
  if (adRoutine.IsPending()) return false;
  // Taking `process` off kToEnd also ends OnDrag's path check, so a finger still down cannot bring
  // the start marker back behind the result.
  process = kTimeOver;
  ifStartCountdown = false;
  GameResultPage::Instance()->ShowResult(this, finishNum, Player().BestOf(GameId()),
                                         GetRankByFinishNum(finishNum));
  return true;
}

void UIGameTicao::LoadRandomRoutine() {
  const int key = Random().Range(0, static_cast<int>(MapPosDict.size()));
  const Outline& outline = MapPosDict.at(key);
  routine->SetSpriteAtNativeSize(LoadMapSprite(outline.sprite));
  routine->GetNode().SetActive(true);
  // Makes the image's transparent parts miss a ray cast. ValidateAll depends on it, or the whole
  // rectangle would count as the path.
  routine->SetAlphaHitThreshold(ROUTINE_ALPHA_THRESHOLD);
  s->SetAnchoredPosition(outline.start);
  e->SetAnchoredPosition(outline.end);
  s->GetNode().SetActive(true);
  e->GetNode().SetActive(true);
}

Ref<Sprite> UIGameTicao::LoadMapSprite(const std::string& name) {
  Ref<Sprite>& cached = MapSpDict[name];
  if (!cached) cached = AssetbundleModule::LoadAsset<Sprite>(MAP_SPRITE_PATH + name);
  if (!cached) Fail("there is no outline {}{}", MAP_SPRITE_PATH, name);
  return cached;
}

bool UIGameTicao::IsFingerNear(const UiRect& marker) const {
  const Vec2 screen = Gui().UICamera()->WorldToScreen(Vec2(marker.GetNode().Position()));
  return Distance(screen, curScreenPos) < NODE_APPROACH_THRESHOLD;
}

// --- Drags

void UIGameTicao::OnBeginDrag(Ref<Node>, const PointerEvent& event) {
  ifDragging = true;
  render->SetEnabled(true);
  RedirectPosition(event.position);
  psEff->Play();
  // trailClip holds one loop; starting another over it would leave the first with no handle to
  // stop it by.
  StopTrailSound();
  trailClip = Audio().PlaySound(kTrailLoop, EAudioFinHandleType::Circulate, EAudioPlayType::Multiple);
}

void UIGameTicao::OnDrag(Ref<Node>, const PointerEvent& event) {
  RedirectPosition(event.position);
  // The path matters only on the way to the end marker. Leaving it takes no point away: the same
  // outline begins again at its start marker, and the finger may stay down.
  if (process != kToEnd || ValidateAll(event)) return;
  Global<Device>().Vibrate();
  Audio().PlaySound(kOffThePath);
  Cheer(false);
  s->GetNode().SetActive(true);
  process = kToStart;
}

// `process` is left alone, so a child who lifts the finger on the way to the end marker can go on
// from the path with a new drag.
void UIGameTicao::OnEndDrag(Ref<Node>, const PointerEvent& event) {
  RedirectPosition(event.position);
  psEff->Stop();
  render->Clear();
  render->SetEnabled(false);
  StopTrailSound();
  ifDragging = false;
}

bool UIGameTicao::ValidateAll(const PointerEvent& event) const {
  const Ref<Node> outline = routine->GetNode();
  // Any hit will do, not just the topmost, because the mask that receives the drags is hit as
  // well.
  return std::ranges::any_of(Pointers().RayCast(event.position),
                             [&](const UiHit& hit) { return hit.node == outline; });
}

void UIGameTicao::RedirectPosition(Vec2 screenPosition) {
  curScreenPos = screenPosition;
  if (Distance(curScreenPos, preScreenPos) < MOVE_THRESHOLD) {
    preScreenPos = curScreenPos;
    return;
  }
  const Vec3 W = RTransform().ScreenToWorld(screenPosition, *Gui().UICamera());
  trail->SetPosition(W);
  const Vec3 H = W - IKOffset;

  Node& gymnast = *rtsDb;
  const Vec3 origin = gymnast.Position();
  const Vec3 A = armData.WorldPosition();
  // Degrees at the shoulder, positive above the leftward direction: a finger up and to the left at
  // 30 degrees gives 30, one as far below gives -30.
  const float a = SignedAngle(Vec2(W - A), kLeft);
  const float d = Distance(Vec2(H), Vec2(origin));
  if (a < ArmRotRange.x || a > ArmRotRange.y) {
    const bool below = a < ArmRotRange.x;
    const float c = below ? ArmRotRange.x : ArmRotRange.y;
    // Out of range, the angle is held at the nearer limit and the gymnast is placed so that the
    // finger lies L away in that direction. At 60 degrees, c is 40 and L is 1.4, so the gymnast
    // goes 1.07 to the right of the finger and 0.90 below it.
    const Vec2 u = Rotated(kLeft, -c);
    const float L = below ? ArmLenRange.x : ArmLenRange.y;
    gymnast.SetXY(Vec2(W) - u * L);
  } else if (d >= 1) {
    // With d at 1.5 the gymnast moves half a unit toward the finger; with d under 1 it stays and
    // only the arm moves.
    gymnast.SetXY(Vec2(origin) + Normalized(Vec2(W - origin)) * (d - 1));
  }
  // Set last and in world space, because moving the gymnast carries these bones along.
  boneData.SetWorldPosition(W);
  handData.SetWorldPosition(H);
  preScreenPos = curScreenPos;
}

// --- Looks

void UIGameTicao::Cheer(bool happy) {
  coach_->Play(happy ? "cheer" : "sad", 1);
  db->Play(happy ? "yay" : "oops", 1);
  if (!happy) return;
  Audio().PlaySound(kOutlineDone);
  doneEff_->Play();
}

void UIGameTicao::StopTrailSound() {
  Audio().StopSound(trailClip);
  trailClip = nullptr;
}

// --- Back

void UIGameTicao::BtnBackHandle() {
  adRoutine.Start(*this, [this] {
    // The cover's callback captures nothing of the panel, which is disposed on the next line and
    // may be gone when the cover ends.
    UILoading::FakeLoad([] { MiniGameManager::Instance().BackInVenue(); });
    Gui().ClosePanel(WindowID(), EUIpanelCloseType::Dispose);
    Events().Dispatch<EGameEvent::UPDATE_SELECTSCNE_PANEL_STATE>(true);
  });
}

}  // namespace kiru
