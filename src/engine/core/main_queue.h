#pragma once

#include <memory>

#include "engine/core/object.h"

namespace kiru {

// The way from other threads onto the main loop. Take a copy of Global<MainQueue>() on the main thread and
// hand it to the other one; a copy stays safe to post to after the engine has gone.
class MainQueue {
 public:
  MainQueue();

  // Runs the action at the start of the next frame, in the order of posting.
  void Post(Action action) const;

  // For the engine, once a frame.
  void RunPosted();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace kiru
