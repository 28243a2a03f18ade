/*
 * Turns the steps of a script or a test into input and frames for the one app held in app_. An
 * input step hands its event to Input and then runs a frame, so that the app has reacted by the
 * time the step returns. fingers_ mirrors which fingers are down and where, which lets a wrong
 * step fail before its event is sent and tells Glide where to start. Steps that need an app get it
 * from Running, which launches the whole game if there is none, so LaunchEmpty has to come first
 * when a bare app is wanted.
 */
#include "drive/driver.h"

#include <fmt/ranges.h>

#include <fstream>
#include <optional>

#include "drive/aftermath.h"
#include "drive/dump.h"
#include "drive/monkey.h"
#include "drive/show.h"
#include "drive/unruly_ads.h"
#include "drive/wardrobe.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/bitmaps.h"
#include "engine/render/graphics.h"
#include "interact/kiru_interact_manager.h"
#include "platform/ads/ad_network.h"
#include "platform/offscreen.h"

namespace kiru {
namespace {

// Tap and Drag have a finger of their own, so that they can be used while others are held.
constexpr int kSpareFinger = -1;
constexpr int kTapFrames = 3;

}  // namespace

// Rounded to the nearest frame, so less than half a frame gives 0. Glide raises that to 1, and
// Until still tests its condition once.
int Driver::FramesIn(float seconds) {
  return static_cast<int>(std::lround(seconds * Clock::kFramesPerSecond));
}

void Driver::Launch() {
  LaunchEmpty();
  app_->Boot();
  // Set after LaunchEmpty, whose Quit clears it. MonkeyAndCheck reads it to tell whether there is
  // a map to go back to.
  booted_ = true;
  Step();
}

void Driver::LaunchEmpty() {
  Quit();
  // The new app has seen none of the old presses. An entry left here would make the next Down of
  // that finger fail.
  fingers_.clear();
  // The defaults go into a copy, so options stays as the caller left it and the next launch works
  // them out anew.
  Options launch = options;
  launch.dataDir = DataFolder();
  if (launch.lang.empty()) launch.lang = "en";
  if (unrulyAds && launch.settings.empty()) launch.settings = WriteSettingsForEveryAd(launch.dataDir);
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
  // Drawn whole and read back, as a window's picture is drawn and shown, but never held whole.
  const Action draw = drawEachFrame
                          ? Action([] { Global<Graphics>().Screenshot([](std::span<const uint8_t>) {}); })
                          : Action();
  for (int i = 0; i < frames; ++i) app.Step(draw);
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

Ref<Node> Driver::Until(const std::string& pathEnd, float seconds) {
  // The node is looked up again after the wait, since the condition yields only whether it was
  // there.
  Until(
      "'" + pathEnd + "'", [&] { return static_cast<bool>(FindActive(pathEnd)); }, seconds);
  return FindActive(pathEnd);
}

void Driver::Until(std::string_view what, const std::function<bool()>& condition, float seconds) {
  // Launches if need be, so that the condition has a running app to look at.
  Running();
  // The condition is tested before the first frame and after each one, so what already holds costs
  // no time. With 2 frames allowed it is tested three times, and the failure comes after the
  // second frame.
  for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) Fail("gave up waiting for {} after {} s", what, seconds);
    Step();
  }
}

void Driver::Down(int finger, const Target& target) {
  Running();
  const Pixel pixel = target.Aim();
  // A finger that is down already keeps its old place in the map, and the failure comes before
  // Input hears of a second press.
  if (!fingers_.emplace(finger, pixel).second) Fail("finger {} is down already", finger);
  Global<Input>().FingerDown(finger, pixel.ToScreen());
  Step();
}

void Driver::Move(int finger, const Target& target) {
  // A reference into fingers_, so the assignment below also records where the next Glide starts.
  Pixel& pixel = HeldFinger(finger);
  pixel = target.Aim();
  Global<Input>().FingerMove(finger, pixel.ToScreen());
  Step();
}

void Driver::Up(int finger) { Up({finger}); }

void Driver::Up(std::initializer_list<int> fingers) {
  for (const int finger : fingers) {
    // Called for its check alone. In a list, the fingers before one that is not down have been
    // lifted by the time it fails.
    HeldFinger(finger);
    fingers_.erase(finger);
    Global<Input>().FingerUp(finger);
  }
  // One frame after the whole loop is what makes the lifts simultaneous.
  Step();
}

void Driver::Glide(int finger, const Target& to, float seconds) {
  const Vec2 start = HeldFinger(finger).ToScreen();
  // Aimed at once, before the first move, so a target that shifts during the glide is not
  // followed.
  const Vec2 end = to.Aim().ToScreen();
  const int frames = std::max(1, FramesIn(seconds));
  // Counts from 1 because the finger is at the start already. Over 4 frames it goes to 1/4, 1/2,
  // 3/4 and 1 of the way, so the last move lands on the end.
  for (int i = 1; i <= frames; ++i) {
    Move(finger, Pixel::FromScreen(Lerp(start, end, static_cast<float>(i) / frames)));
  }
}

// Five frames in all: one in Down, three held and one in Up.
void Driver::Tap(const Target& target) {
  Down(kSpareFinger, target);
  Step(kTapFrames);
  Up(kSpareFinger);
}

void Driver::Drag(const Target& from, const Target& to, float seconds) {
  // Needed before the aim below, since Down, which would otherwise launch the app, comes after it.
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

void Driver::Monkey(int frames, const std::function<bool()>& watch) {
  // The frame count keeps a second monkey in one run from repeating the first.
  App& app = Running();
  PlayLikeAMonkey(app, frames, options.seed + Time().FrameCount(), watch);
}

void Driver::MonkeyAndCheck(int frames) {
  VenueWatch venues;
  // Returning false lets the play run its full number of frames.
  Monkey(frames, [&] {
    venues.Look();
    return false;
  });
  // A scene of its own has no map to go back to.
  if (!booted_) return;
  Wait(kSettleSeconds);
  // Fail throws, so anything adrift ends the check here, before the walk to the map.
  if (const std::vector<std::string> adrift = venues.Adrift(); !adrift.empty()) {
    Fail("after the monkey, {}", fmt::join(adrift, "; "));
  }
  WalkToMap();
  Wait(kSettleSeconds);
  if (const std::vector<std::string> loops = StrayLoops(); !loops.empty()) {
    Fail("back on the map, {}", fmt::join(loops, "; "));
  }
}

Bitmap Driver::Screenshot() {
  Running();
  return Global<Graphics>().Screenshot();
}

namespace {

constexpr int kSheetColumns = 3;
constexpr int kSheetRows = 3;
// Long enough for the cheer at each new thing to end.
constexpr float kDressSeconds = 1.5f;

// Half as wide and half as high, each pixel the mean of the four that it stands for.
Bitmap HalfSize(const Bitmap& full) {
  // An odd last row or column is dropped: 5 pixels across give 2, made from columns 0 to 3.
  Bitmap half{full.width / 2, full.height / 2, {}};
  half.rgba.resize(static_cast<size_t>(half.width) * half.height * kBytesPerPixel);
  for (int row = 0; row < half.height; ++row) {
    for (int column = 0; column < half.width; ++column) {
      for (int channel = 0; channel < kBytesPerPixel; ++channel) {
        // Four channel values add up to as much as 1020, too much for a byte. The mean is cut
        // down, not rounded: 10, 20, 30 and 41 make 101, which gives 25.
        int sum = 0;
        for (const auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          sum += full.rgba[PixelOffset(full, column * 2 + dx, row * 2 + dy) + channel];
        }
        half.rgba[PixelOffset(half, column, row) + channel] = static_cast<uint8_t>(sum / 4);
      }
    }
  }
  return half;
}

// Overwrites, with no blending and no clipping, so the picture must fit on the page at that place.
void Paste(Bitmap& page, const Bitmap& picture, int left, int top) {
  for (int row = 0; row < picture.height; ++row) {
    std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(PixelOffset(picture, 0, row)),
                picture.width * kBytesPerPixel,
                page.rgba.begin() + static_cast<std::ptrdiff_t>(PixelOffset(page, left, top + row)));
  }
}

}  // namespace

void Driver::Wardrobe(const std::string& prefix) {
  Running();
  if (!Interact().CurScene()) Fail("the wardrobe is shown in a venue: go into one first");
  const LineUp wardrobe = LineUpWardrobe();
  std::string names;
  for (const auto& [kind, items] : {std::pair{"hats", &wardrobe.hats}, {"outfits", &wardrobe.outfits}}) {
    constexpr int kPerPage = kSheetColumns * kSheetRows;
    if (items == &wardrobe.outfits) {
      // Hats come first in the loop, so the last one is taken off here and the outfits are shown
      // without it.
      for (const Ref<KiruHolderRoleNew>& role : wardrobe.roles) PutAwayHat(*role);
    }
    // 20 items make pages from 0, 9 and 18, numbered 1, 2 and 3, the last with two pictures.
    for (size_t first = 0; first < items->size(); first += kPerPage) {
      const std::string file = fmt::format("{}-{}-{}.png", prefix, kind, first / kPerPage + 1);
      names += file + ":";
      Bitmap page;
      for (size_t i = first; i < std::min(items->size(), first + kPerPage); ++i) {
        for (const Ref<KiruHolderRoleNew>& role : wardrobe.roles) Dress(*role, *(*items)[i]);
        Wait(kDressSeconds);
        const Bitmap picture = HalfSize(Screenshot());
        // The page takes its size from its first picture. Cells that no item fills stay
        // transparent.
        if (page.rgba.empty()) {
          page = TransparentBitmap(picture.width * kSheetColumns, picture.height * kSheetRows);
        }
        const int cell = static_cast<int>(i - first);
        // Cells fill row by row: cell 5 is column 2 of row 1, both counted from 0.
        Paste(page, picture, cell % kSheetColumns * picture.width, cell / kSheetColumns * picture.height);
        names += " " + (*items)[i]->unitName;
      }
      WritePng(page, file);
      names += "\n";
    }
  }
  // The flush makes a failed write show in the stream's state while it can still be tested.
  if (!(std::ofstream(prefix + ".txt") << names << std::flush)) Fail("cannot write {}.txt", prefix);
}

void Driver::Shot(const std::filesystem::path& png) {
  Running();
  const LogicalScreen& screen = Screen();
  // Opened once the picture is drawn, so that a picture that cannot be drawn leaves no file behind.
  std::optional<PngWriter> file;
  Global<Graphics>().Screenshot([&](std::span<const uint8_t> rows) {
    if (!file) file.emplace(png, screen.width, screen.height);
    file->Add(rows);
  });
  // No writer means that the callback was never given any rows.
  if (!file) Fail("no picture was drawn for '{}'", png.string());
  file->Finish();
}

std::string Driver::Dump() {
  Running();
  return DumpState();
}

std::vector<std::string> Driver::Sounds() {
  Running();
  return Global<AudioSystem>().StartedClips();
}

App& Driver::Running() {
  // Launch itself steps and so comes back here, but app_ is filled by then and it does not launch
  // twice.
  if (!app_) Launch();
  return *app_;
}

// The reference holds until that finger is erased by Up or by a launch.
Pixel& Driver::HeldFinger(int finger) {
  const auto found = fingers_.find(finger);
  if (found == fingers_.end()) Fail("finger {} is not down", finger);
  return found->second;
}

}  // namespace kiru
