#pragma once

#include "engine/scene/script.h"

namespace kiru {

// What the result page asks of a game. The implementer is also an Object: a script or a panel.
class IMiniGame {
 public:
  // The id of its miniGame row.
  virtual int GameId() const = 0;
  virtual void DoBack() = 0;
  virtual void DoRestart() = 0;

 protected:
  ~IMiniGame() = default;
};

// A mark for a game's root that does nothing by itself; no game carries it yet.
class IKiruMinigame : public Script {};

}  // namespace kiru
