#include "drive/driver.h"

#include "drive/dump.h"
#include "drive/monkey.h"
#include "drive/show.h"
#include "drive/unruly_ads.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "platform/ads/ad_network.h"
#include "platform/offscreen.h"

namespace kiru {
namespace {

// Tap and Drag have a finger of their own, so that they can be used while others are held.
constexpr int kSpareFinger = -1;
constexpr int kTapFrames = 3;

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Clock::kFramesPerSecond)); }

}  // namespace

void Driver::Launch() {
  LaunchEmpty();
  app_->Boot();
  booted_ = true;
  Step();
}

void Driver::LaunchEmpty() {
  Quit();
  fingers_.clear();
  Options launch = options;
  launch.dataDir = DataFolder();
  if (launch.lang.empty()) launch.lang = "en";
  app_.emplace(OpenPack(packName), launch, LogicalScreen::ForWindow(launch.width, launch.height));
  UseOffscreenGraphics();
  if (unrulyAds) SetAdNetwork(MakeUnrulyAdNetwork(launch.seed));
}

void Driver::Quit() {
  app_.reset();
  booted_ = false;
}

std::filesystem::path Driver::DataFolder() const {
  return options.dataDir.empty() ? scratch_.Path() : options.dataDir;
}

void Driver::Step(int frames) {
  App& app = Running();
  for (int i = 0; i < frames; ++i) app.Step();
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

Ref<Node> Driver::Until(const std::string& pathEnd, float seconds) {
  Until(
      "'" + pathEnd + "'", [&] { return static_cast<bool>(FindActive(pathEnd)); }, seconds);
  return FindActive(pathEnd);
}

void Driver::Until(std::string_view what, const std::function<bool()>& condition, float seconds) {
  Running();
  for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) Fail("gave up waiting for {} after {} s", what, seconds);
    Step();
  }
}

void Driver::Down(int finger, const Target& target) {
  Running();
  const Pixel pixel = target.Aim();
  if (!fingers_.emplace(finger, pixel).second) Fail("finger {} is down already", finger);
  Global<Input>().FingerDown(finger, pixel.ToScreen());
  Step();
}

void Driver::Move(int finger, const Target& target) {
  Pixel& pixel = HeldFinger(finger);
  pixel = target.Aim();
  Global<Input>().FingerMove(finger, pixel.ToScreen());
  Step();
}

void Driver::Up(int finger) {
  HeldFinger(finger);
  fingers_.erase(finger);
  Global<Input>().FingerUp(finger);
  Step();
}

void Driver::Glide(int finger, const Target& to, float seconds) {
  const Vec2 start = HeldFinger(finger).ToScreen();
  const Vec2 end = to.Aim().ToScreen();
  const int frames = std::max(1, FramesIn(seconds));
  for (int i = 1; i <= frames; ++i) {
    Move(finger, Pixel::FromScreen(Lerp(start, end, static_cast<float>(i) / frames)));
  }
}

void Driver::Tap(const Target& target) {
  Down(kSpareFinger, target);
  Step(kTapFrames);
  Up(kSpareFinger);
}

void Driver::Drag(const Target& from, const Target& to, float seconds) {
  Running();
  const Pixel end = to.Aim();
  Down(kSpareFinger, from);
  Glide(kSpareFinger, end, seconds);
  Up(kSpareFinger);
}

void Driver::Focus(bool focused) {
  Running().SetFocus(focused);
  Step();
}

Ref<Node> Driver::Show(const std::string& templatePath, const std::string& animation) {
  LaunchEmpty();
  return ShowTemplate(templatePath, animation, [this] { Step(); });
}

void Driver::Monkey(int frames) {
  // The frame count keeps a second monkey in one run from repeating the first.
  App& app = Running();
  PlayLikeAMonkey(app, frames, options.seed + Time().FrameCount());
}

Bitmap Driver::Screenshot() {
  Running();
  return Global<Graphics>().Screenshot();
}

void Driver::Shot(const std::filesystem::path& png) { WritePng(Screenshot(), png); }

std::string Driver::Dump() {
  Running();
  return DumpState();
}

std::vector<std::string> Driver::Sounds() {
  Running();
  return Global<AudioSystem>().StartedClips();
}

App& Driver::Running() {
  if (!app_) Launch();
  return *app_;
}

Pixel& Driver::HeldFinger(int finger) {
  const auto found = fingers_.find(finger);
  if (found == fingers_.end()) Fail("finger {} is not down", finger);
  return found->second;
}

}  // namespace kiru
