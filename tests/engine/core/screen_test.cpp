/*
 * Compares the logical size that LogicalScreen::ForWindow picks for a window with a table of
 * expected sizes.
 */
#include "engine/core/screen.h"

#include <gtest/gtest.h>

namespace kiru {
namespace {

TEST(LogicalScreen, Is1080HighWhenWiderThanSixteenByNineElse1920Wide) {
  const struct {
    // 1366x768 is barely wider than 16:9, so the height becomes 1080 and the width 1366 * 1080 /
    // 768 = 1920.9, rounded to 1921.
    int windowWidth, windowHeight, width, height;
  } cases[] = {
      {1920, 1080, 1920, 1080}, {3840, 2160, 1920, 1080}, {2520, 1080, 2520, 1080},
      {1366, 768, 1921, 1080},  {1024, 768, 1920, 1440},  {800, 1280, 1920, 3072},
  };
  for (const auto& window : cases) {
    const LogicalScreen screen = LogicalScreen::ForWindow(window.windowWidth, window.windowHeight);
    EXPECT_EQ(screen.width, window.width) << window.windowWidth << "x" << window.windowHeight;
    EXPECT_EQ(screen.height, window.height) << window.windowWidth << "x" << window.windowHeight;
  }
}

}  // namespace
}  // namespace kiru
