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
  void ShowStep();
  void Zoom(bool beeps);
  void SlideThrough();
  void Finish();

  Ref<Text> text;
  // 3, 2, 1, then 0 for "READY" and -1 for "GO".
  int index = 0;
  // Where the text was authored.
  float srcX = 0;
  float srcY = 0;
  // Before the next number zooms in: only the first waits as long as the game asked.
  float StartDelay = 0;
  Sequence step_;
};

}  // namespace kiru
