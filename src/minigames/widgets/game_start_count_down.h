#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/script.h"

namespace kiru {

class Text;

// "3", "2", "1", "READY", "GO" in the text of its first child: about six seconds. It ends with its node.
class GameStartCountDown final : public Script {
 public:
  // `complete` replaces the action given before only when `ifUpdateCallback` is set. A countdown that is
  // under way starts over.
  void StartCountdown(float delay, bool ifUpdateCallback, Action complete = {});

  bool ifCountingDown = false;

 private:
  void OnStart() override { FindText(); }
  void FindText();
  void ShowStep(int index, float delay);
  void Zoom(float delay, bool beeps);
  void SlideThrough();
  void Finish();

  Ref<Text> text;
  Action Complete;
  Vec2 src_{};  // Where the text was authored.
  Sequence step_;
};

}  // namespace kiru
