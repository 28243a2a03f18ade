#include "engine/core/main_queue.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/global.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

constexpr int kThreads = 4;
constexpr int kPostsEach = 2000;

class MainQueueTest : public EngineTest {};

// Threads post while the main loop runs what was posted: each action runs once, on the main thread, and the
// actions of one thread in their order.
TEST_F(MainQueueTest, ManyThreadsPostWhileFramesRunAndEachThreadKeepsItsOrder) {
  const MainQueue queue = Global<MainQueue>();
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::vector<int>> ran(kThreads);
  bool offTheMainThread = false;
  std::atomic<int> finished = 0;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, queue, thread] {
      for (int i = 0; i < kPostsEach; ++i) {
        queue.Post([&, thread, i] {
          ran[thread].push_back(i);
          offTheMainThread |= std::this_thread::get_id() != main;
        });
      }
      ++finished;
    });
  }
  while (finished < kThreads) Step();
  Step();
  EXPECT_FALSE(offTheMainThread);
  for (const std::vector<int>& actions : ran) {
    ASSERT_EQ(actions.size(), size_t{kPostsEach});
    EXPECT_TRUE(std::ranges::is_sorted(actions));
  }
}

// A copy held by another thread outlives the engine: posting to it then is harmless and runs nothing.
TEST_F(MainQueueTest, ACopyCanStillBePostedToAfterTheEngineHasGone) {
  const MainQueue copy = Global<MainQueue>();
  bool ran = false;
  std::jthread posting([&] {
    for (int i = 0; i < kPostsEach; ++i) copy.Post([&] { ran = true; });
  });
  engine.reset();
  posting.join();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace kiru
