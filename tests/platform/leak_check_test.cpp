#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/leak_checker.h"

namespace kiru {
namespace {

// The GL driver's compiler keeps its thread-locals in such a block, and the heap puts it wherever it likes:
// here it is put 16 bytes into a page, on purpose, and the only pointer to a live block is kept in it.
TEST(LeakCheck, FindsWhatADynamicTlsBlockJustPastAPageBoundaryHolds) {
#ifndef KIRU_LEAK_CHECKER
  GTEST_SKIP() << "this build has no leak checker";
#else
  constexpr uintptr_t kPage = 4096;
  void* module = dlopen(KIRU_THREAD_SLOT_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto slotOf = reinterpret_cast<void** (*)()>(dlsym(module, "ThreadSlot"));
  ASSERT_NE(slotOf, nullptr);

  // A thread whose slot lands elsewhere, for a fresh run of blocks from the heap in between, makes way for
  // another.
  uintptr_t slotAt = 0;
  int leaks = -1;
  for (int attempt = 0; attempt < 20 && slotAt % kPage != 16; ++attempt) {
    std::atomic<uintptr_t> at = 0;
    std::atomic<bool> checked = false;
    std::vector<void*> spacers;
    spacers.reserve(8 * kPage);
    std::thread holder([&] {
      // Blocks of one size come one after another, so take blocks of the slot's size until the next one is
      // due 16 bytes into a page; the slot's block is the next one this thread asks for.
      uintptr_t previous = 0;
      for (size_t i = 0; i < spacers.capacity(); ++i) {
        void* spacer = std::malloc(sizeof(void*));
        spacers.push_back(spacer);
        const auto here = reinterpret_cast<uintptr_t>(spacer);
        if (previous && (2 * here - previous) % kPage == 16) break;
        previous = here;
      }
      void** slot = slotOf();
      *slot = new int(7);
      at = reinterpret_cast<uintptr_t>(slot);
      while (!checked) std::this_thread::yield();
      delete static_cast<int*>(*slot);
    });
    while (!at) std::this_thread::yield();
    slotAt = at;
    if (slotAt % kPage == 16) leaks = __lsan_do_recoverable_leak_check();
    checked = true;
    holder.join();
    for (void* spacer : spacers) std::free(spacer);
  }
  dlclose(module);

  ASSERT_EQ(slotAt % kPage, 16u) << "the slot's block is at " << std::hex << slotAt;
  EXPECT_EQ(leaks, 0);
#endif
}

}  // namespace
}  // namespace kiru
