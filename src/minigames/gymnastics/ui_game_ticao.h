#pragma once

#include <map>
#include <string>

#include "engine/anim/armature.h"
#include "engine/core/routine.h"
#include "framework/panels/ui_base.h"
#include "minigames/frame/i_mini_game.h"
#include "services/ads/interstitial_request.h"

namespace kiru {

class AudioClipBase;
class Sprite;
class GameStartCountDown;
class Image;
class Particles;
class Text;
class Trail;
class UiRect;
struct PointerEvent;

// Ribbon gymnastics ("ticao"): the child traces outline after outline from its start marker to its end
// marker, and the gymnast's ribbon stick follows the finger. Each outline done within the time is a point.
class UIGameTicao final : public UIBase, public IMiniGame {
 public:
  // The steps of the control routine.
  enum Process {
    kSetUp = 0,
    kNewOutline = 1,
    kToStart = 2,
    kToEnd = 3,
    kTimeOver = 100,
    kClockStarts = 1000,
    kCountingDown = 1001,
  };

  static constexpr float GAME_DURATION = 30;
  static constexpr float MOVE_THRESHOLD = 0.2f;         // pixels
  static constexpr float NODE_APPROACH_THRESHOLD = 50;  // pixels
  static constexpr float ROUTINE_ALPHA_THRESHOLD = 0.005f;
  static constexpr const char* TIME_FORAMT = "mm\\:ss";  // the clock: minutes and seconds
  static constexpr const char* MAP_SPRITE_PATH = "ui/UIGameTicao/tex/";
  static constexpr const char* IK_BONE_NAME = "bone_stick";  // the stick's tip
  static constexpr const char* IK_TARGET_NAME = "bone_lhand";
  static constexpr const char* ARM_BONE_NAME = "shou1";  // "arm": the shoulder

  // Degrees, and world units used below and above that range.
  static constexpr Vec2 ArmRotRange{-10, 40};
  static constexpr Vec2 ArmLenRange{0.9f, 1.4f};

  UIGameTicao();
  ~UIGameTicao() override;

  int GameId() const override;
  void DoBack() override { BtnBackHandle(); }
  void DoRestart() override;

  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;
  void OnDispose() override;
  void ExtraPanelIndexHandle() override;

  // 1 to 4 by the outlines done; 4 is no medal.
  static int GetRankByFinishNum(int finishNum);

  int finishNum = 0;
  bool ifStartCountdown = false;
  int process = kSetUp;

 private:
  struct Outline {
    Vec2 start;
    Vec2 end;
    std::string sprite;
  };

  void InitUI();
  void LoadWinData();
  void GameReset();
  Routine CtrlRoutine();
  // Gives true when the routine is to wait for the next frame.
  bool Step();
  bool ClockStep();
  void LoadRandomRoutine();
  Ref<Sprite> LoadMapSprite(const std::string& name);
  bool IsFingerNear(const UiRect& marker) const;

  void OnBeginDrag(Ref<Node>, const PointerEvent& event);
  void OnDrag(Ref<Node>, const PointerEvent& event);
  void OnEndDrag(Ref<Node>, const PointerEvent& event);
  bool ValidateAll(const PointerEvent& event) const;
  void RedirectPosition(Vec2 screenPosition);
  void Cheer(bool happy);
  void StopTrailSound();
  void BtnBackHandle();

  RoutineHandle WinRoutine;
  float startTimer = 0;  // Real seconds since start-up at which the clock began.
  float startTime = 0;   // Real seconds since start-up at which it ends.
  Vec2 curScreenPos{}, preScreenPos{};

  Ref<Image> routine;
  Ref<Node> trail;
  Ref<Trail> render;
  Ref<Particles> psEff;
  Ref<Node> rtsDb;
  Ref<Armature> db;
  Bone boneData, handData, armData;
  Ref<UiRect> s, e;
  Ref<Node> go_mask;
  Ref<Text> txt_time;
  Ref<Node> btn_back;
  Ref<GameStartCountDown> countdown;
  Ref<Armature> coach_;  // Cheers each outline, and frowns when the finger leaves one.
  Ref<Particles> doneEff_;

  std::map<int, Outline> MapPosDict;
  std::map<std::string, Ref<Sprite>> MapSpDict;
  InterstitialRequest adRoutine;
  Vec3 IKOffset{};
  bool ifDragging = false;
  Ref<AudioClipBase> trailClip;
};

}  // namespace kiru
