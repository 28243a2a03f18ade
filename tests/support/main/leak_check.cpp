// Linked into every test program of its own, so that no program leaves its leak check to the exit.
#include <gtest/gtest.h>

#include "platform/host.h"

namespace {

class LeakCheckAfterTheLastTest : public testing::Environment {
  void TearDown() override { kiru::host::CheckForLeaksNow(); }
};

[[maybe_unused]] testing::Environment* const kLeakCheck =
    testing::AddGlobalTestEnvironment(new LeakCheckAfterTheLastTest);

}  // namespace
