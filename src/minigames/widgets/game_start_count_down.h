#pragma once

#include "engine/anim/tween.h"
#include "engine/core/signal.h"
#include "engine/scene/script.h"

namespace kiru {

class Text;

// "3", "2", "1", "READY", "GO" in the text of its first child: about six seconds. It ends with its node.
class GameStartCountDown final : public Script {
 public:
  // `complete` replaces whatever `Complete` held only when `ifUpdateCallback` is set; otherwise the listeners
  // that a game added stay. A countdown that is under way starts over.
  void StartCountdown(float delay, bool ifUpdateCallback, Action complete = {});

  bool ifCountingDown = false;
  // Heard at the end of every countdown, until the listener or its target goes.
  Signal<> Complete;

 private:
  void OnStart() override { FindText(); }
  void FindText();
  void ShowStep(int index, float delay);
  void Zoom(float delay, bool beeps);
  void SlideThrough();
  void Finish();

  Ref<Text> text;
  Vec2 src_{};  // Where the text was authored.
  Sequence step_;
};

}  // namespace kiru
