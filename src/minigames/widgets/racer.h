#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/script.h"

namespace kiru {

class Armature;

// One of the four athletes of a race, in its lane. The computer's racers keep one speed; the child's sprints
// at each tap and slows to a stop between taps.
class Racer : public Script {
 public:
  static constexpr float kSprintSpeed = 5;  // units a second, also the computer's fastest
  static constexpr float kSlowingRate = 5;  // units a second, each second
  static constexpr float kLeastNpcSpeed = 2;
  static constexpr float kStrideScale = 0.25f;  // animation speed for each unit a second
  static constexpr float kSprintTimeScale = 1.25f;

  virtual void StartGame(bool isPlayer) = 0;
  // A tap of the child's, while the race is on.
  virtual void SetTouched() = 0;
  // Back on the panel, as at the start.
  virtual void ResetGame() = 0;
  // Stands in front of the lanes behind `lane` and behind those before it.
  virtual void SetLane(int lane) = 0;

  // What the racer does once it has stopped after its finish: it cheers for a medal and is sad without.
  void SetMood(bool happy);

  int skin = 0;
  int road = 0;  // its lane, 0 to 3
  float speed = 0;
  bool isStarted = false;
  bool npc = true;
  Vec3 srcPosition{};  // on the panel

  Signal<Racer&> OnEnd;  // it has crossed its finish line
  Signal<> OnMove;       // the child's racer has moved

 protected:
  static constexpr std::string_view kCheer = "cheer";
  static constexpr std::string_view kSad = "sad";

  // A computer's racer takes its speed and strides at that pace.
  void RunAsNpc(std::string_view stroke);
  // The tap's sprint. Taps do not add up: each one gives the full speed again.
  void Sprint(std::string_view stroke);
  // Moves it forward along its lane at its speed for a frame of `seconds`.
  void Advance(float seconds);
  // Slows the child's racer after a frame of `seconds`; true when it has just come to a stop.
  bool SlowDown(float seconds);
  // Stops it in its mood, or in `rest` before its finish.
  void Rest(std::string_view rest);
  void ClearMood() { mood_.clear(); }

  virtual Ref<Armature> GetArmature() const = 0;

 private:
  std::string mood_;
};

}  // namespace kiru
