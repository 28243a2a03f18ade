#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/panels/ui_base.h"

namespace kiru {

class AudioClipBase;
struct PointerEvent;

// The panel over the town. All of it is a joystick, which appears wherever the child presses. Showing it
// starts the town; while a venue is shown it is switched off, but stays the current panel.
class UIBigmap final : public UIBase {
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnDispose() override { StopWalkSound(); }

 private:
  void AddEvent();
  void LoadWinData();
  Routine InputCtrlRoutine();
  Routine MinimapValidateRoutine();
  void BtnBagHandle() {}
  void BtnMapHandle() {}

  void OnMainMaskDownRetDataHandle(Ref<Node>, const PointerEvent& event);
  void OnBeginDragJoystickHandle(Ref<Node>, const PointerEvent&);
  void OnDraggingJoystickHandle(Ref<Node>, const PointerEvent& event);
  void OnEndDragJoystickHandle(Ref<Node>, const PointerEvent&) { StopWalkSound(); }
  void OnMainMaskUpHandle(Ref<Node>);
  void StopInputHandle();
  void ShowJoystick(bool shown);
  Vec2 JoystickCenter() const;
  void StopWalkSound();

  void StopPlayerInputHandle();
  void SuspendBigmapHandle();
  void AwakeBigmapHandle();
  void KiruSceneEnterBigmapHandle(bool toMap);
  void TriggerBigmapRoleHandle(int npcId);

  // 0 until shown, then 1 when idle and 2 while a finger steers.
  static constexpr int kIdle = 1;
  static constexpr int kSteering = 2;

  Ref<UiRect> rts_joystick;
  Ref<UiRect> rts_thumb;
  Ref<UiRect> rts_bl;
  float ThumbMoveRadius = 0;  // The ring's whole width.

  RoutineHandle inputCtrl_;
  RoutineHandle minimapCtrl_;
  int process = 0;
  bool ifStopInput = false;
  Vec2 clickStartPos{};  // Screen pixels.
  // A unit vector, or zero. It lasts from one touch to the next.
  Vec2 normalized{};

  Ref<AudioClipBase> walkClip;
  Ref<AudioClipBase> roleClip;
  std::vector<int> TriggeredRoles;  // The townspeople who have said their line.

  // The minimap's timer. It runs, but the town has no minimap to show, so nothing ever plays.
  int miniProcess = 0;
  bool ifFirstMinimap = true;
  float minimapTimer = 0;  // Real seconds.
  Ref<AudioClipBase> minimapClip;
};

}  // namespace kiru
