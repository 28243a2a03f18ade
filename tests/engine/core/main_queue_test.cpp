/*
 * Posts actions to the main queue from the main thread and from others, and checks when, where and
 * in what order they run. Each test takes a copy of the engine's queue, and Step runs what has
 * been posted. The actions write to plain variables without a lock, which is sound only because
 * they run on the main thread. Two tests also end the engine and post to the copy that remains.
 */
#include "engine/core/main_queue.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using MainQueueTest = EngineTest;

constexpr int kPerThread = 500;

TEST_F(MainQueueTest, OtherThreadsActionsRunInOrderAtTheNextFrame) {
  const MainQueue queue = Global<MainQueue>();
  std::vector<int> ran;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 2; ++thread) {
    // The thread number is copied because the loop variable changes while the thread runs.
    threads.emplace_back([&, thread] {
      for (int i = 0; i < kPerThread; ++i)
        queue.Post([&ran, thread, i] { ran.push_back(thread * kPerThread + i); });
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(ran.empty());

  Step();
  ASSERT_EQ(ran.size(), 2u * kPerThread);
  for (int thread = 0; thread < 2; ++thread) {
    std::vector<int> own;
    // Dividing by 500 tells whose value it is: 499 gives 0 and 730 gives 1. Only the order within
    // a thread is checked, as the two may interleave freely.
    std::ranges::copy_if(ran, std::back_inserter(own),
                         [&](int value) { return value / kPerThread == thread; });
    EXPECT_TRUE(std::ranges::is_sorted(own)) << thread;
  }
}

TEST_F(MainQueueTest, AFailingActionEndsOnlyItselfAndOnePostedMeanwhileWaitsAFrame) {
  const MainQueue queue = Global<MainQueue>();
  std::vector<std::string> ran;
  queue.Post([] { Fail("no such sound"); });
  queue.Post([&] {
    ran.push_back("first");
    // Posted while the queue is being run, so it must wait for the second Step; otherwise an
    // action that posts itself again could hold up a frame for ever.
    queue.Post([&] { ran.push_back("later"); });
  });
  Step();
  EXPECT_THAT(ran, ElementsAre("first"));
  EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("no such sound")));
  Step();
  EXPECT_THAT(ran, ElementsAre("first", "later"));

  engine.reset();
  queue.Post([&] { ran.push_back("after the end"); });
  EXPECT_THAT(ran, ElementsAre("first", "later"));
}

// Threads post while the main loop runs what was posted: each action runs once, on the main thread, and the
// actions of one thread in their order.
TEST_F(MainQueueTest, ThreadsPostingWhileFramesRunHaveEachActionRunOnceOnTheMainThread) {
  constexpr int kThreads = 4;
  const MainQueue queue = Global<MainQueue>();
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::vector<int>> ran(kThreads);
  bool offTheMainThread = false;
  std::atomic<int> finished = 0;
  // Declared last, so on an early return the threads are joined before the counter and the lists
  // they use are gone.
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, queue, thread] {
      for (int i = 0; i < kPerThread; ++i) {
        queue.Post([&, thread, i] {
          ran[thread].push_back(i);
          offTheMainThread |= std::this_thread::get_id() != main;
        });
      }
      ++finished;
    });
  }
  while (finished < kThreads) Step();
  // The last posts may come after the final Step of the loop has taken its actions but before the
  // count is read, so one more frame is needed to run them.
  Step();
  EXPECT_FALSE(offTheMainThread);
  for (const std::vector<int>& actions : ran) {
    ASSERT_EQ(actions.size(), size_t{kPerThread});
    EXPECT_TRUE(std::ranges::is_sorted(actions));
  }
}

// A copy held by another thread outlives the engine, which may end while that thread is posting.
TEST_F(MainQueueTest, ACopyCanBePostedToWhileTheEngineEnds) {
  const MainQueue copy = Global<MainQueue>();
  bool ran = false;
  std::jthread posting([&] {
    for (int i = 0; i < kPerThread; ++i) copy.Post([&] { ran = true; });
  });
  engine.reset();
  // The thread must be done before ran is read, and before the variable its actions refer to goes
  // out of scope.
  posting.join();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace kiru
