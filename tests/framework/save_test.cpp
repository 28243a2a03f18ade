/*
 * Runs the profile save and the unit save on real files in a temporary folder, and checks the
 * exact text written, the values read back and the lines logged. Most tests put text or some other
 * object at the path of Player.dat, load it through PlayerManager and then send game events, which
 * change the profile in memory and write it out. Load comes before the events because it sizes the
 * score list to the mini-game table. The managers are shared instances, so a test that must prove
 * a value came from the disk clears the memory first. The last test does the same for the unit
 * records in KiruSave.dat.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>

#include "framework/data/data_manager.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/framework_test.h"
#include "framework/save/kiru_unit_save_data.h"
#include "framework/save/player_manager.h"
#include "platform/files.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Counts line ends, so an empty log fails just as two lines do.
MATCHER(IsOneLine, "") { return std::ranges::count(arg, '\n') == 1; }

class SaveTest : public FrameworkTest {
 protected:
  // Indexing the table makes an empty row for each id. These three rows are why the score lists
  // expected below have three places.
  SaveTest() {
    for (const int id : {1, 2, 3}) Tables().p_miniGame.Dict[id];
  }

  // The stream is a temporary that closes at the end of the statement, so the text is on file
  // before a Load that follows. Whatever the file held before is cut away.
  void Write(const std::string& text) { std::ofstream(path) << text; }
  // A missing file reads as "no file", so a comparison fails with a readable message instead of an
  // exception.
  std::string Read(const std::string& suffix = "") {
    return ReadWholeFile(path + suffix).value_or("no file");
  }
  // Returns what the load logged; an empty string means that it had nothing to complain of.
  std::string Load() {
    return StderrOf([] { PlayerManager::Instance().LoadPlayerData(); });
  }

  // Kept as a string so that suffixes such as ".damaged" and ".tmp" join on directly, without the
  // separator that a path would put in.
  const std::string path = folder.Path() / "Player.dat";
};

TEST_F(SaveTest, TheProfileIsWrittenExactlyAndReadBack) {
  // A first launch has no file. That is no fault, so nothing is logged, and loading alone does not
  // create one.
  EXPECT_EQ(Load(), "");
  EXPECT_FALSE(fs::exists(path));
  // The time is part of the text compared below, so the clock is set before the events that save.
  Time().SetLocalTime({2026, 3, 4, 15, 6, 7});
  Events().Dispatch<EGameEvent::UPDATE_DAYTIME_STATE>(0);
  Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({2, 40});
  EXPECT_EQ(Read(), R"({"Datas":[{"SaveTime":"2026-03-04 15:06:07","dayTime":0,"FileVersion":1,)"
                    R"("enterGameTimes":0,"ifFirstEnterScene":1,"GameBest":[0,40,0]}]})");

  // With the memory emptied, the values checked next can only have come from the file.
  PlayerManager::Instance().playerData = {};
  EXPECT_EQ(Load(), "");
  EXPECT_EQ(Player().dayTime, 0);
  EXPECT_EQ(Player().BestOf(2), 40);
  EXPECT_EQ(Player().SaveProfileTime.value().hour, 15);
}

TEST_F(SaveTest, OnlyAChangeOrTheDaySwitchWrites) {
  Load();
  Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({3, 5});
  Events().Dispatch<BXGGameEvent::UPDATE_PLAYER_IF_FIRST_ENTER_SCENE>();
  EXPECT_THAT(Read(), HasSubstr(R"("ifFirstEnterScene":0)"));
  // From here on the file's mere existence shows whether an event has written.
  fs::remove(path);

  // Game 3 already has 5, so 5 equals it and 4 is lower. The ids 0, 4 and -1 lie outside the three
  // games and must be passed over without touching the list.
  for (const DKValue<int, int> result : {DKValue<int, int>{3, 5}, {3, 4}, {0, 9}, {4, 9}, {-1, 9}}) {
    Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>(result);
  }
  // The flag went to 0 above, so this second event changes nothing.
  Events().Dispatch<BXGGameEvent::UPDATE_PLAYER_IF_FIRST_ENTER_SCENE>();
  EXPECT_FALSE(fs::exists(path));
  // The day switch writes even when it is given the state that the profile already has.
  Events().Dispatch<EGameEvent::UPDATE_DAYTIME_STATE>(Player().dayTime);
  EXPECT_THAT(Read(), HasSubstr("[0,0,5]"));
}

TEST_F(SaveTest, AnUnreadableFileIsSetAsideAndNoEarlierOneIsOverwritten) {
  // These range from no text at all, through broken JSON, to sound JSON of the wrong shape. The
  // long run of brackets has to be refused with a line as well, rather than use up the stack by
  // its nesting.
  const std::vector<std::string> texts = {"",
                                          R"({"Datas":[{"dayT)",
                                          "\xff\xfe not JSON",
                                          "[1]",
                                          "{}",
                                          R"({"Datas":3})",
                                          std::string(100000, '['),
                                          R"({"Datas":[5]})",
                                          R"({"Datas":[{"dayTime":"noon"}]})"};
  for (const std::string& text : texts) {
    Write(text);
    EXPECT_THAT(Load(), AllOf(IsOneLine(), HasSubstr("cannot be read"))) << text;
    // A fresh profile has dayTime 1, so this shows that nothing of the bad file, or of the round
    // before, was kept.
    EXPECT_EQ(Player().dayTime, 1);
    EXPECT_THAT(Player().GameBest, ElementsAre(0, 0, 0));
  }
  // The first file set aside has no number and the count goes on from 2: texts[0] is in
  // ".damaged", texts[1] in ".damaged.2" and texts[8] in ".damaged.9".
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(Read(i == 0 ? ".damaged" : fmt::format(".damaged.{}", i + 1)), texts[i]);
  }
}

TEST_F(SaveTest, WhateverIsReadableIsKept) {
  // A bad value costs only itself: 1e30 fits no int, so that score becomes 0 while the 9 after it
  // keeps its place. Missing scores are filled with 0, and a fourth score beyond the table's three
  // games is kept. The last record costs no line, although its time cannot be read and its version
  // is 9.
  const struct {
    std::string record;
    int launches;
    std::vector<int> best;
    int lines;
  } cases[] = {
      {"", 0, {0, 0, 0}, 1},
      {"{}", 0, {0, 0, 0}, 1},
      {R"({"enterGameTimes":4,"GameBest":[7]})", 4, {7, 0, 0}, 1},
      {R"({"enterGameTimes":4})", 4, {0, 0, 0}, 1},
      {R"({"enterGameTimes":4,"dayTime":"noon","GameBest":[7,1e30,9]})", 4, {7, 0, 9}, 1},
      {R"({"enterGameTimes":4,"SaveTime":"teatime","FileVersion":9,"GameBest":[1,2,3,4]})",
       4,
       {1, 2, 3, 4},
       0},
  };
  for (const auto& [record, launches, best, lines] : cases) {
    SCOPED_TRACE(record);
    // The empty record makes an empty "Datas" list, which is a different case from a list holding
    // one empty record.
    Write(R"({"Datas":[)" + record + "]}");
    EXPECT_EQ(std::ranges::count(Load(), '\n'), lines);
    EXPECT_EQ(Player().enterGameTimes, launches);
    EXPECT_EQ(Player().GameBest, best);
    EXPECT_FALSE(Player().SaveProfileTime);
  }
}

TEST_F(SaveTest, AFolderThatCannotBeWrittenCostsOneLine) {
  Load();
  // The folder goes only after the load, so it is the saving that fails and not the reading.
  fs::remove_all(folder.Path());
  // Both events try to save and both fail, yet only one line may come of it. The score still rises
  // in memory.
  EXPECT_THAT(StderrOf([] {
                Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({1, 5});
                Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({1, 6});
              }),
              IsOneLine());
  EXPECT_EQ(Player().BestOf(1), 6);
}

TEST_F(SaveTest, AKillInMidWriteLeavesTheOldFile) {
  Load();
  PlayerManager::Instance().Save2Local();
  const std::string before = Read();
  // A write past the ten bytes allowed raises SIGXFSZ, whose default action ends the process in
  // the midst of saving. The default is set again in case the signal was being ignored, and the
  // core limit of 0 keeps the death from leaving a dump.
  const auto saveUntilKilled = [] {
    const rlimit noCore{0, 0}, tenBytes{10, 10};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    std::signal(SIGXFSZ, SIG_DFL);
    Events().Dispatch<EGameEvent::UPDATE_DAYTIME_STATE>(0);
  };
  // The lambda runs in a child process, so the limits and the changed profile do not reach the
  // test itself.
  EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(Read(), before);
}

// What a parent's tinkering can leave where a save should be. None of it is read; each is set aside with one
// line, the profile starts afresh, and the next save writes a plain file in its place.
TEST_F(SaveTest, WhatIsNoPlainFileOfSaneSizeIsSetAsideUnread) {
  // A neighbouring save that must come through every case untouched; it is read again at the end.
  const std::string medals = (folder.Path() / "Minigame.dat").string();
  std::ofstream(medals) << "kept";
  // The oversized file holds a sound record followed by spaces, so its size is the only thing
  // wrong with it.
  const struct {
    const char* what;
    std::function<void()> make;
    const char* says;
  } cases[] = {
      {"a pipe", [this] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "no regular file"},
      {"a link to a device", [this] { fs::create_symlink("/dev/zero", path); }, "no regular file"},
      {"a folder", [this] { fs::create_directory(path); }, "folder"},
      {"too large", [this] { Write(R"({"Datas":[{"enterGameTimes":3}]})" + std::string(1 << 20, ' ')); },
       "larger than 1 MB"},
  };
  for (const auto& [what, make, says] : cases) {
    SCOPED_TRACE(what);
    // Clearing the earlier case's leavings frees the plain ".damaged" name, so the check below
    // speaks for this case. What was set aside may be a folder, hence remove_all.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
      if (entry.path().string().ends_with(".damaged")) fs::remove_all(entry.path());
    }
    make();
    // Opening a pipe that has no writer would block, and /dev/zero has no end, so the load must
    // judge the kind of file before it reads.
    EXPECT_THAT(Load(), AllOf(IsOneLine(), HasSubstr(says), HasSubstr("Player.dat.damaged")));
    // symlink_status looks at the link itself; following it would report on the device instead.
    EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".damaged")));
    EXPECT_THAT(Player().GameBest, ElementsAre(0, 0, 0));
    Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({1, 5});
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_THAT(Read(), HasSubstr("[5,0,0]"));
    fs::remove(path);
  }
  EXPECT_EQ(ReadWholeFile(medals), "kept");
}

// A pipe or a link left where the next save's draft goes is replaced, not written through.
TEST_F(SaveTest, ADraftInTheWayIsReplaced) {
  // The link's target lies in a second folder, out of the way of the saves.
  const TempFolder elsewhere;
  const std::string target = (elsewhere.Path() / "target").string();
  std::ofstream(target) << "untouched";
  Load();
  for (const bool pipe : {true, false}) {
    fs::remove(path + ".tmp");
    if (pipe) {
      ASSERT_EQ(mkfifo((path + ".tmp").c_str(), 0644), 0);
    } else {
      fs::create_symlink(target, path + ".tmp");
    }
    // The second score has to beat the first, or no save would take place.
    Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({2, pipe ? 7 : 8});
    EXPECT_THAT(Read(), HasSubstr(pipe ? "[0,7,0]" : "[0,8,0]"));
  }
  EXPECT_EQ(ReadWholeFile(target), "untouched");
}

// A score or a medal count that no play could have won is read as the nearest that one could, and the file
// is written again as it is now read.
TEST_F(SaveTest, AScoreNoGameAwardsIsBroughtWithinReach) {
  // The lowest int is raised to 0, the highest is lowered to kMostScore, and 40 is within reach
  // and stays.
  Write(R"({"Datas":[{"enterGameTimes":2,"GameBest":[-2147483648,2147483647,40]}]})");
  EXPECT_THAT(Load(), AllOf(IsOneLine(), HasSubstr("only in part")));
  EXPECT_THAT(Player().GameBest, ElementsAre(0, PlayerData::kMostScore, 40));
  EXPECT_EQ(Player().enterGameTimes, 2);
  // No event has been sent yet, so it was the load that wrote the file again.
  EXPECT_THAT(Read(), HasSubstr(fmt::format("[0,{},40]", PlayerData::kMostScore)));
  // The same ceiling holds for a score that arrives in play.
  Events().Dispatch<QTRGameEvent::TRY_UPDATE_GAME_BEST>({3, 2147483647});
  EXPECT_EQ(Player().BestOf(3), PlayerData::kMostScore);
}

// A wide file, of many records or of many members, is read in time that grows with its length alone.
TEST_F(SaveTest, AWideFileIsReadInLinearTime) {
  // The clock starts after the file is written, so only the load is timed.
  const auto secondsToLoad = [this](const std::string& text) {
    Write(text);
    const auto start = std::chrono::steady_clock::now();
    Load();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const std::function<std::string(int)> shapes[] = {
      [](int count) {
        std::string records;
        for (int i = 0; i < count; ++i) records += i ? ",{}" : "{}";
        return R"({"Datas":[)" + records + "]}";
      },
      [](int count) {
        std::string members;
        // Each name is different, m0, m1 and so on, so that every member is a new one to the
        // reader.
        for (int i = 0; i < count; ++i) members += fmt::format(R"({}"m{}":0)", i ? "," : "", i);
        return R"({"Datas":[{)" + members + "}]}";
      },
  };
  for (const auto& shape : shapes) {
    // The larger is near the greatest size a save may have.
    const double small = secondsToLoad(shape(20000));
    const double large = secondsToLoad(shape(80000));
    SCOPED_TRACE(fmt::format("{:.3f} s for a quarter of the records, {:.3f} s for them all", small, large));
    // Four times the length should take about four times as long, while quadratic work would take
    // about sixteen, so ten tells them apart. The floor of 0.005 s allows at least 0.05 s, which
    // keeps timer noise on very short loads from failing the test.
    EXPECT_LT(large, std::max(small, 0.005) * 10);
    EXPECT_LT(large, 2.0);
  }
}

TEST_F(SaveTest, UnitRecordsSurviveALongFile) {
  const Ref<Node> view = Node::Make("view");
  view->SetLocalPosition({1.5f, -2, 0});
  YVKiruSaveData root;
  // The position fits in the two decimals that the file keeps, so the records can be compared for
  // equality after the trip.
  root.Datas.assign(500, KiruUnitSaveData::CreateSaveDataFromUnit({3}, 1201, 12, *view));
  const auto& file = YVSaveDataHandlerImpl::Instance();
  EXPECT_FALSE(file.LoadDataFromFile());
  EXPECT_TRUE(file.SaveToFile(root));
  // Saving nothing is refused and leaves the file as it was, as the load below shows.
  EXPECT_FALSE(file.SaveToFile(std::nullopt));

  EXPECT_EQ(file.LoadDataFromFile().value().Datas, root.Datas);
  EXPECT_THAT(ReadWholeFile(folder.Path() / "KiruSave.dat").value(),
              testing::StartsWith(
                  R"({"Datas":[{"InstanceID":3,"UnitID":1201,"SceneID":12,"UnitPos":"1.50;-2.00;0.00",)"
                  R"("UnitRot":"0.00;0.00;0.00","UnitScale":"1.00;1.00;1.00","SortingOrder":0,)"
                  R"("ContainedInsID":0},)"));
}

}  // namespace
}  // namespace kiru
