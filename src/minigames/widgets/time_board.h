#pragma once

#include <string>
#include <vector>

#include "engine/scene/script.h"

namespace kiru {

class Image;
class Sprite;
class Text;

// A race's clock: minutes, seconds and hundredths of game time.
class TimeBoard : public Script {
 public:
  // Each of the three texts: two digits.
  static constexpr const char* MS_FORMAT = "{:02}";

  // From zero.
  void StartTick();
  void StopTick() { isStarted = false; }
  // Seconds since StartTick.
  float GetEclipsedTimes() const { return times; }
  // What is shown, as seconds and hundredths: 1 min 5.42 s is "65:42".
  std::string GetCurTimeString() const;
  // Shows zeros. It does not stop the clock.
  virtual void ResetGame();

  void Describe(Fields& fields) override;

 private:
  void OnUpdate() override;

  Ref<Text> M, S, MS;
  float times = 0;
  bool isStarted = false;
  // What M and S show: they are written only when they change.
  int curM = 0, curS = 0;
};

// The clock with the head of the child's rider.
class HorseRaceTimeBoard final : public TimeBoard {
 public:
  static constexpr int kNoHead = -1;

  // Any other index is clamped to the pictures that there are.
  void SetHeadIcon(int ind);
  void ResetGame() override;

  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Sprite>> headPics;
  Ref<Image> img_head;
};

}  // namespace kiru
