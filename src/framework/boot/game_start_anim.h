#pragma once

#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/script.h"

namespace kiru {

class Armature;

// Plays the boot scene's three logos one after another, then hands over to the scene "Main".
// It is authored disabled, and begins when GameReady enables it.
class GameStartAnim : public Script {
 public:
  void Describe(Fields& fields) override;

  // Shows the spare fourth logo after a while.
  Routine PlayMivolen();
  // Turns the splash ad on if this build is newer than the one in the store.
  void GetVersionState();

  // Raised when the last logo has ended.
  Signal<> animFinished;
  // Despite its name, true means NO splash ad.
  bool ifSplash = true;

 private:
  void OnStart() override;
  Routine LogoRoutine();
  void FinishLogos();
  void HandOver();

  Ref<Node> stage_;
  Ref<Armature> UAC_zintoray, UAC_mivolen, UAC_kiruword;
  Ref<Armature> UAC_qiu;  // Qiu: the ball.
};

// Holds the logos back until the question of tracking consent is settled.
class GameReady : public Script {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Ref<GameStartAnim> starthandle;
};

}  // namespace kiru
