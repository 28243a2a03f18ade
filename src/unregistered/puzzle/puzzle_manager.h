#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "framework/util/dk_value.h"
#include "framework/util/singleton.h"
#include "unregistered/puzzle/puzzle_event.h"

namespace kiru::Puzzle {

struct PuzzleData {
  // In the order in which the keys were first met.
  OrderedMap<int, std::string> PuzzleValDict;
};

// The progress of the puzzles, kept in "Puzzle.dat". It is loaded on first use and saved at every change.
class PuzzleManager : public Singleton<PuzzleManager> {
 public:
  static constexpr std::string_view VAL_TRUE = "1";
  static constexpr std::string_view VAL_FALSE = "0";

  // A new key enters as VAL_FALSE, and is written with the next change.
  const std::string& Get(int key);
  void Set(int key, std::string value);

  void LoadPlayerData();
  void Save2Local() const;
  void Dispose() override;

  PuzzleData puzzleData;

 private:
  void SetUp() override;
  void UpdatePuzzleStateHandle(const DKValue<int, std::string>& change);
};

// Not quite opposites: a file from elsewhere may hold a text that is neither.
bool IsDone(EPuzzleEvent step);
bool IsUndone(EPuzzleEvent step);
// Tells the store, over the bus.
void MarkDone(EPuzzleEvent step);

}  // namespace kiru::Puzzle
