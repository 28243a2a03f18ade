/*
 * Checks how finished steps are stored and how a mission combines its puzzles. The store tests
 * write through MarkDone, read the file as raw text and launch again to see what is loaded. The
 * mission test leaves the store aside and counts how many puzzles are asked.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/play_test.h"
#include "unregistered/puzzle/mission.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru::Puzzle {
namespace {

using enum EPuzzleEvent;

class PuzzleStoreTest : public PlayTest {
 protected:
  PuzzleStoreTest() { LaunchEmpty(); }

  // Raw text lets a test compare key order and format exactly; a file that does not exist gives an
  // empty string.
  std::string File() const {
    return (std::ostringstream() << std::ifstream(DataFolder() / "Puzzle.dat").rdbuf()).str();
  }
  void RelaunchWith(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // launch reads it.
    std::ofstream(DataFolder() / "Puzzle.dat") << text;
    LaunchEmpty();
  }
};

TEST_F(PuzzleStoreTest, KeepsKeysInTheOrderFirstMetAndAcrossLaunches) {
  MarkDone(BEAR_DIAMOND_COLLECTED);
  // Merely asking enters the key as "0", which is why 38 stands between 36 and 5. Marking 36 again
  // does not move it.
  EXPECT_FALSE(IsDone(FOUND_GRID_TIP));
  MarkDone(CATHEDRAL_WALL_KEY);
  MarkDone(BEAR_DIAMOND_COLLECTED);
  EXPECT_EQ(File(), R"({"Datas":[{"puzzles":[{"e":36,"v":"1"},{"e":38,"v":"0"},{"e":5,"v":"1"}]}]})");
  LaunchEmpty();
  EXPECT_TRUE(IsDone(CATHEDRAL_WALL_KEY));
}

TEST_F(PuzzleStoreTest, StartsFromWhateverADamagedFileStillSays) {
  MarkDone(CATHEDRAL_WALL_KEY);
  // A cut-off text, an empty list and an entry without puzzles all start with nothing done; where
  // a key appears twice, "0" and then "1", it counts as done.
  const std::pair<const char*, bool> cases[] = {
      {R"({"Datas":[{"puzz)", false},
      {R"({"Datas":[]})", false},
      {R"({"Datas":[{}]})", false},
      {R"({"Datas":[{"puzzles":[{"e":5,"v":"0"},{"e":5,"v":"1"}]}]})", true},
  };
  for (const auto& [text, done] : cases) {
    RelaunchWith(text);
    EXPECT_EQ(IsDone(CATHEDRAL_WALL_KEY), done) << text;
  }
}

TEST_F(PuzzleStoreTest, AFileThatCannotBeWrittenKeepsTheStepsForTheRun) {
  IsDone(CATHEDRAL_WALL_KEY);  // The store stands.
  std::filesystem::remove_all(DataFolder());
  MarkDone(CATHEDRAL_WALL_KEY);
  // A second step after the failed write shows that the store still takes new ones.
  MarkDone(FOUND_GRID_TIP);
  EXPECT_TRUE(IsDone(CATHEDRAL_WALL_KEY));
  EXPECT_TRUE(IsDone(FOUND_GRID_TIP));
}

class CountedStep : public AbsKiruStep {
 public:
  CountedStep(Ref<KiruPuzzle> puzzle, bool value, int& asked)
      : AbsKiruStep(puzzle), value_(value), asked_(asked) {}
  bool StepVal() const override {
    ++asked_;
    return value_;
  }

 private:
  bool value_;
  // Refers to the test's counter, which must outlive the step; this also lets the const StepVal
  // count.
  int& asked_;
};

TEST_F(PuzzleStoreTest, AMissionAsksItsPuzzlesOnlyWhileTheyMatter) {
  struct Case {
    EPuzzleOp op;
    std::vector<bool> puzzles;
    bool value;
    int asked;
  };
  // And stops at the first false, Or at the first true. Not wants the first puzzle true and the
  // rest false: {true, false, false} needs all three asked, {true, true} fails at the second.
  const Case cases[] = {
      {EPuzzleOp::And, {}, false, 0},
      {EPuzzleOp::And, {true, false, true}, false, 2},
      {EPuzzleOp::Or, {false, true, false}, true, 2},
      {EPuzzleOp::Not, {true, false, false}, true, 3},
      {EPuzzleOp::Not, {true, true}, false, 2},
      {EPuzzleOp::Not, {false, false}, false, 1},
      {EPuzzleOp::Invalid, {false, true}, false, 1},
  };
  for (const Case& expected : cases) {
    KiruMission mission;
    mission.OpFormula = expected.op;
    int asked = 0;
    for (const bool value : expected.puzzles) {
      KiruPuzzle& puzzle = *mission.Puzzles.emplace_back(Create<KiruPuzzle>(mission));
      puzzle.Steps.push_back(Create<CountedStep>(puzzle, value, asked));
    }
    // The pair's constructor takes `asked` by reference and copies it after MissionVal() has run,
    // so the new count is compared. The streamed difference is the case's index.
    EXPECT_EQ(std::pair(mission.MissionVal(), asked), std::pair(expected.value, expected.asked))
        << &expected - cases;
  }
}

}  // namespace
}  // namespace kiru::Puzzle
