/*
 * Passes actions from posting threads to RunPosted through one locked list, which copies of the
 * queue share.
 */
#include "engine/core/main_queue.h"

#include <mutex>

#include "engine/core/error.h"

namespace kiru {

struct MainQueue::Shared {
  std::mutex mutex;
  std::vector<Action> posted;
};

MainQueue::MainQueue() : shared_(std::make_shared<Shared>()) {}

void MainQueue::Post(Action action) const {
  const std::scoped_lock lock(shared_->mutex);
  shared_->posted.push_back(std::move(action));
}

void MainQueue::RunPosted() {
  std::vector<Action> due;
  {
    const std::scoped_lock lock(shared_->mutex);
    // Swapped out so that actions run unlocked and may post again, for the next call.
    due.swap(shared_->posted);
  }
  for (const Action& action : due) Guarded("a posted action", action);
}

}  // namespace kiru
