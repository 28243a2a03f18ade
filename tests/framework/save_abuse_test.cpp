#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "drive/play_test.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/save/player_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "platform/files.h"

// The saves against a child's worst: the tablet switched off in mid-save, over and over, and files that come
// back damaged in every way. KIRU_LONG_SAVES=1 makes each test ten times as long.
namespace kiru {
namespace {

namespace fs = std::filesystem;

constexpr int kGame = 3;
constexpr int kKills = 200;
constexpr int kMutations = 2000;
// Of the rounds, so many start the whole game on what is left.
constexpr int kLaunches = 4;
constexpr int kLongestKillDelayMicroseconds = 3000;
constexpr std::string_view kFiles[] = {"Player.dat", "Minigame.dat"};

int Rounds(int rounds) { return std::getenv("KIRU_LONG_SAVES") ? rounds * 10 : rounds; }

int Best() { return Player().BestOf(kGame); }
int Golds() { return MiniGameManager::Instance().minigameData.Medals.at(kGame - 1).golden; }

// What a launch reads, as it reads it.
void LoadAsALaunchDoes() {
  PlayerManager::Instance().LoadPlayerData();
  MiniGameManager::Instance().LoadMinigameData();
}

// Where the system keeps files in memory, a save's flush to the disk costs nothing, and a kill still finds
// the file as the disk would hold it.
fs::path FastestFolder() {
  std::error_code error;
  const fs::path memory = "/dev/shm";
  return fs::is_directory(memory, error) ? memory : fs::temp_directory_path();
}

class SaveAbuseTest : public PlayTest {
 protected:
  SaveAbuseTest() {
    options.dataDir = folder.Path();
    packName = "kiru.pack";
    SetLogEnabled(false);
    StartAgain();
  }

  fs::path File(std::string_view name) const { return DataFolder() / name; }

  TempFolder folder{FastestFolder()};

  // The whole game again on the saves as they are, as far as its title.
  void StartAgain() {
    Launch();
    Until("btn_start/btn_start/btn_start", 60);
  }
};

// A child process wins a better score and a gold medal, again and again, and says after each pair of saves
// that both are written. It is killed at a moment of chance. Whatever it said was written is there, and at
// most the one pair that it was writing besides.
TEST_F(SaveAbuseTest, AKillAtAnyMomentOfSavingLosesNothingThatWasWritten) {
  RandomSource chance(1);
  const int kills = Rounds(kKills);
  for (int round = 1; round <= kills; ++round) {
    // A best and a count stop at what the game awards, so a long run starts them again from nothing.
    if (Best() > PlayerData::kMostScore / 2 || Golds() > GameData::kMostMedals / 2) {
      PlayerManager::Instance().playerData.GameBest.at(kGame - 1) = 0;
      PlayerManager::Instance().Save2Local();
      MiniGameManager::Instance().minigameData.Medals.at(kGame - 1).golden = 0;
      MiniGameManager::Instance().Save2Local();
    }
    const int bestBefore = Best();
    const int goldsBefore = Golds();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      for (int pairs = 1;; ++pairs) {
        Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({kGame, bestBefore + pairs});
        Events().Dispatch<QTRGameEvent::GET_GAME_MEDAL>({kGame, 1});
        if (write(pipeEnds[1], &pairs, sizeof pairs) != sizeof pairs) _exit(1);
      }
    }
    close(pipeEnds[1]);
    int written = 0;
    // The first pair is awaited, so that most kills fall in the midst of saving rather than of starting.
    ASSERT_EQ(read(pipeEnds[0], &written, sizeof written), static_cast<ssize_t>(sizeof written));
    std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, kLongestKillDelayMicroseconds)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
    for (int pairs = 0; read(pipeEnds[0], &pairs, sizeof pairs) == sizeof pairs;) written = pairs;
    close(pipeEnds[0]);

    if (round % (kills / kLaunches) == 0) {
      StartAgain();
    } else {
      LoadAsALaunchDoes();
    }
    SCOPED_TRACE(fmt::format("kill {}, after {} pairs", round, written));
    EXPECT_GE(Best(), bestBefore + written);
    EXPECT_LE(Best(), bestBefore + written + 1);
    EXPECT_GE(Golds(), goldsBefore + written);
    EXPECT_LE(Golds(), goldsBefore + written + 1);
    if (HasFailure()) return;
  }
}

// Each kind of damage a file can come back with.
void Damage(std::string& bytes, RandomSource& chance) {
  const auto somewhere = [&] { return static_cast<size_t>(chance.Range(0, static_cast<int>(bytes.size()))); };
  const auto anyByte = [&] { return static_cast<char>(chance.Range(0, 256)); };
  switch (chance.Range(0, 5)) {
    case 0:  // bits flipped
      for (int flips = chance.Range(1, 9); flips > 0; --flips)
        bytes[somewhere()] ^= static_cast<char>(1 << chance.Range(0, 8));
      break;
    case 1:  // bytes overwritten
      for (int bytesHit = chance.Range(1, 9); bytesHit > 0; --bytesHit) bytes[somewhere()] = anyByte();
      break;
    case 2:  // cut short
      bytes.resize(somewhere());
      break;
    case 3:  // grown, in the middle or at the end
      bytes.insert(chance.Range(0, 2) == 0 ? somewhere() : bytes.size(),
                   std::string(static_cast<size_t>(chance.Range(1, 200)), anyByte()));
      break;
    default:  // emptied
      bytes.clear();
  }
}

std::vector<std::array<int, 3>> Medals() {
  std::vector<std::array<int, 3>> counts;
  for (const GameData& game : MiniGameManager::Instance().minigameData.Medals) {
    counts.push_back({game.golden, game.sliver, game.copper});
  }
  return counts;
}

// One file at a time comes back damaged, from whole files that hold a score and a medal for every game. The
// game reads what it can and starts, and the other file keeps every score or medal.
TEST_F(SaveAbuseTest, AFileDamagedInAnyWayNeitherStopsTheGameNorCostsTheOtherOne) {
  const size_t games = MiniGameManager::Instance().minigameData.Medals.size();
  for (int game = 1; game <= static_cast<int>(games); ++game) {
    Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({game, game * 10});
    Events().Dispatch<QTRGameEvent::GET_GAME_MEDAL>({game, 1 + game % 3});
  }
  const std::vector<int> scores = Player().GameBest;
  const std::vector<std::array<int, 3>> medals = Medals();
  std::vector<std::string> whole;
  for (const std::string_view name : kFiles) whole.push_back(ReadWholeFile(File(name)).value());

  RandomSource chance(2);
  const int mutations = Rounds(kMutations);
  // Each damaged file is a line.
  testing::internal::CaptureStderr();
  const Finally quiet([] { testing::internal::GetCapturedStderr(); });
  for (int round = 1; round <= mutations; ++round) {
    const size_t damaged = round % std::size(kFiles);
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) {
      if (entry.path().string().find(".damaged") != std::string::npos) fs::remove(entry.path());
    }
    std::string bytes = whole[damaged];
    Damage(bytes, chance);
    for (size_t i = 0; i < std::size(kFiles); ++i) {
      std::ofstream(File(kFiles[i]), std::ios::binary) << (i == damaged ? bytes : whole[i]);
    }
    if (round % (mutations / kLaunches) == 0) {
      StartAgain();
    } else {
      LoadAsALaunchDoes();
    }

    SCOPED_TRACE(fmt::format("round {}, {} reads {}", round, kFiles[damaged], testing::PrintToString(bytes)));
    EXPECT_GE(Player().GameBest.size(), games);
    EXPECT_GE(Medals().size(), games);
    if (damaged == 0) {
      EXPECT_EQ(Medals(), medals);
    } else {
      EXPECT_EQ(Player().GameBest, scores);
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace kiru
