/*
 * Steers one finger after the ball, a frame at a time, until the caller's condition holds. Each
 * frame joins the newest ball position to a queue, passes the oldest to the hold function and adds
 * a slowly changing aiming error before the finger moves.
 */
#include "minigames/bat_player.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "drive/target.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/scene/node.h"

namespace kiru {

Vec2 BatPlayer::AimOff(const Node& seenLike) {
  if (--framesToNewAim_ <= 0) {
    framesToNewAim_ = static_cast<int>(kNewAimSeconds * Clock::kFramesPerSecond);
    const float angle = dice_.Range(0.0f, 360.0f);
    // Pixels, turned into the world's units where the ball is seen.
    const Pixel from = PixelOf({0, 0}, seenLike);
    const Pixel to = PixelOf({1, 0}, seenLike);
    const float pixelsPerUnit = std::abs(to.x - from.x);
    // On a screen with 80 pixels to the unit, 40 pixels become an offset of 0.5, turned by the
    // random angle.
    aimOff_ = Rotated({aimOffPixels_ / pixelsPerUnit, 0}, angle);
  }
  return aimOff_;
}

void BatPlayer::PlayUntil(const std::function<bool()>& done, float seconds) {
  const size_t lagFrames = static_cast<size_t>(lagSeconds_ * Clock::kFramesPerSecond + 0.5f);
  driver_.Down(kFinger, "Bat");
  Ref<Node> ball;
  for (int frame = 0; !done(); ++frame) {
    if (frame > seconds * Clock::kFramesPerSecond) Fail("the rally went on for more than {} s", seconds);
    if (!ball) ball = FindActive("Ball");  // Looked for again only when the game has gone.
    if (!ball) {
      driver_.Step();
      continue;
    }
    // The queue keeps lagFrames + 1 places, so its front is that many frames old; without lag it
    // is the current one.
    seen_.push_back(ball->Position());
    while (seen_.size() > lagFrames + 1) seen_.pop_front();
    const Vec2 aim = hold_(seen_.front()) + AimOff(*ball);
    Pixel pixel = PixelOf(aim, *ball);
    pixel.x = std::clamp(pixel.x, 1.0f, Screen().Size().x - 1);
    pixel.y = std::clamp(pixel.y, 1.0f, Screen().Size().y - 1);
    driver_.Move(kFinger, pixel);
  }
  driver_.Up(kFinger);
}

int LateChildSeeds() {
  constexpr int kSeeds = 3;
  const char* asked = std::getenv("RALLY_SEEDS");
  // Text that is not a number reads as 0 and is raised to one seed.
  return asked ? std::max(1, std::atoi(asked)) : kSeeds;
}

}  // namespace kiru
