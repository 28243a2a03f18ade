/*
 * Plays scripted misbehaviour to a game that asks for ads. Each load or show picks a list of
 * reports by dice, and a coroutine sends them one by one, some after a pause of some frames and
 * some from another thread. An ad owns its dice, seeded from a counter in the network, so what it
 * does depends on the seed and on the order in which ads are made and used.
 */
#include "drive/unruly_ads.h"

#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "platform/ads/ad_network.h"

namespace kiru {
namespace {

using enum AdReport;
using Reports = std::vector<AdReport>;

// One in so many loads outlasts the pools' patience.
constexpr int kLateOdds = 8;
constexpr float kLateSeconds = 11;
constexpr int kLongestPauseFrames = 60;
constexpr std::string_view kSettingsFile = "unruly-ads.json";
constexpr std::string_view kEveryAd[] = {"splashAdId", "openAdId", "interstitialAdId", "videoAdId",
                                         "bannerAdId"};

class UnrulyAd : public Ad {
 public:
  UnrulyAd(AdFormat format, std::uint64_t seed) : Ad(format), dice_(seed) {}

 private:
  void StartLoad() override {
    // The empty list is a load that never answers. Pick draws before the roll for lateness;
    // swapping the two would change what a given seed plays.
    const Reports reports =
        Pick({{Loaded}, {Loaded}, {Loaded, FailedToLoad}, {Closed, Loaded}, {FailedToLoad}, {}});
    StartRoutine(*this, SendRoutine(reports, dice_.Range(0, kLateOdds) == 0));
  }

  void StartShow() override {
    const Reports reports = Pick({{Opening, Closed},
                                  {Opening, EarnedReward, Closed, Closed},
                                  {Opening, Closed, EarnedReward},
                                  {Closed, Opening},
                                  {Opening, FailedToShow},
                                  {FailedToShow},
                                  {}});
    StartRoutine(*this, SendRoutine(reports, false));
  }

  // Relies on Range leaving out its upper bound: six choices give an index from 0 to 5.
  Reports Pick(const std::vector<Reports>& choices) {
    return choices[dice_.Range(0, static_cast<int>(choices.size()))];
  }
  bool Toss() { return dice_.Range(0, 2) == 0; }

  // Takes the reports by value, so that the coroutine keeps its own copy: the caller's list is
  // gone by the time a pause ends.
  Routine SendRoutine(Reports reports, bool late) {
    if (late) co_await RealSeconds{kLateSeconds};
    for (const AdReport report : reports) {
      if (Toss()) co_await Frames{dice_.Range(1, kLongestPauseFrames)};
      if (Toss()) {
        Report(report);
      } else {
        // Joined at once, so that the run still replays.
        std::thread(MakeReporter(), report).join();
      }
    }
  }

  RandomSource dice_;
};

class UnrulyAdNetwork : public AdNetwork {
 public:
  explicit UnrulyAdNetwork(std::uint64_t seed) : seed_(seed) {}

  // It never finishes.
  void Initialize(Action) override {}
  Owned<Ad> CreateAd(AdFormat format, const std::string&) override {
    return Create<UnrulyAd>(format, seed_++);
  }

 private:
  std::uint64_t seed_;
};

}  // namespace

// Run 1 starts at 4294967296 and run 2 that much higher again. The shift drops all but the low 32
// bits of the seed.
std::unique_ptr<AdNetwork> MakeUnrulyAdNetwork(std::uint64_t seed) {
  // Each ad takes the next seed: keep those of neighbouring runs apart.
  return std::make_unique<UnrulyAdNetwork>(seed << 32);
}

std::filesystem::path WriteSettingsForEveryAd(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kSettingsFile;
  std::ofstream file(path);
  // The first key opens the object and the others follow a comma, so that name must stay unique in
  // the list.
  for (const std::string_view key : kEveryAd)
    file << (key == kEveryAd[0] ? "{" : ", ") << '"' << key << "\": \"unruly\"";
  file << "}\n";
  return path;
}

}  // namespace kiru
