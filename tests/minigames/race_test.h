#pragma once

#include <array>
#include <string>

#include "minigames/game_test.h"
#include "minigames/widgets/race_game.h"

namespace kiru {

// A child at one of the races, by touch alone: an athlete is dragged from the panel to a lane, and then every
// tap is a stroke. The game is read, never moved.
class RaceTest : public GameTest {
 public:
  // A race as its tests see it: the game's id and its athletes' names, skin by skin.
  struct RaceCase {
    int id;
    std::array<const char*, 4> athletes;
    int shortestLane;
  };
  static const RaceCase kRunning;
  static const RaceCase kSwimming;

 protected:
  // How a child plays.
  struct Child {
    Pixel aimOff{};               // how far from the spot's middle the finger lets go
    float reactSeconds = 0;       // from the start to the first tap
    float tapSeconds = 1.f / 30;  // between taps; the fastest is two frames
  };

  RaceGame& Race();
  RaceGame::GState State() { return Race().State(); }
  // The spot of a lane, as the finger sees it.
  Pixel SpotOnScreen(int lane);
  // Drags the athlete to the spot of `lane` once; true when the race then gets ready.
  bool TryPick(const std::string& athlete, int lane, Pixel aimOff = {});
  // Picks, and taps until the result page shows.
  void RunRace(const std::string& athlete, int lane, const Child& child);
  // Taps as the child does, from the start, until the result page shows.
  void TapToTheEnd(const Child& child);
  // Waits for the start, with no taps at all until the computer's three athletes are over their lines.
  void LetTheOthersWin();
  int Finishers();
};

}  // namespace kiru
