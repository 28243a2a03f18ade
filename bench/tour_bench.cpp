#include <fstream>
#include <string>

#include "drive/driver.h"
#include "platform/host.h"

// Memory over whole tours of the town, every frame drawn as in a window.
namespace kiru {
namespace {

constexpr int kFirstVenue = 11;
constexpr int kLastVenue = 18;
constexpr int kFirstGame = 1;
constexpr int kLastGame = 12;
constexpr float kSecondsInEach = 1;

// A line of /proc/self/status, such as VmHWM, in megabytes.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

// The map, every venue and every game, a second in each, and back to the map.
void Tour(Driver& driver) {
  driver.Map();
  driver.Wait(kSecondsInEach);
  for (int venue = kFirstVenue; venue <= kLastVenue; ++venue) {
    driver.Venue(venue);
    driver.Wait(kSecondsInEach);
  }
  for (int game = kFirstGame; game <= kLastGame; ++game) {
    driver.Game(game);
    driver.Wait(kSecondsInEach);
  }
  driver.Map();
  driver.Wait(kSecondsInEach);
}

// The peak after the first screen, after one tour and after another, and what the second added.
void Tours(benchmark::State& state) {
  host::GiveBackLargeBlocks();  // as the game does
  for (auto _ : state) {
    Driver driver;
    driver.options.width = 1920;
    driver.options.height = 1080;
    driver.drawEachFrame = true;
    driver.Wait(3);
    state.counters["first screen MB"] = StatusMegabytes("VmHWM");
    Tour(driver);
    const double first = StatusMegabytes("VmHWM");
    Tour(driver);
    const double second = StatusMegabytes("VmHWM");
    state.counters["peak after one MB"] = first;
    state.counters["peak after two MB"] = second;
    state.counters["second adds MB"] = second - first;
    state.counters["resident at end MB"] = StatusMegabytes("VmRSS");
  }
}
BENCHMARK(Tours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kiru
