#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/log.h"

namespace kiru {

// The whole app for one test, on the test pack and with a data folder of its own:
//
//   TEST_F(TitleTest, StartLeadsToTheStory) {
//     Until("btnStart");
//     Tap("btnStart");
//     Until("UIStartAnim");
//   }
//
// A failure report that the test does not take with TakeFailures fails it.
class PlayTest : public testing::Test, public Driver {
 protected:
  PlayTest() { packName = "kiru-test.pack"; }
  ~PlayTest() override {
    Quit();
    EXPECT_THAT(TakeFailures(), testing::IsEmpty());
  }
};

}  // namespace kiru
