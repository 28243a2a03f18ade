#pragma once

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

}  // namespace kiru
