#include "engine/core/main_queue.h"

#include <thread>

#include "engine/core/error.h"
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

}  // namespace
}  // namespace kiru
