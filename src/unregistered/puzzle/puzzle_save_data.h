/*
 * Lays out the saved progress as a root with records, each a list of key and value pairs, and ties
 * that layout to its file.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/save/abs_save_data_handler.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru::Puzzle {

struct DSavePuzzle {
  int e = 0;  // An EPuzzleEvent.
  // In braces, because std::string takes a string_view only by explicit construction.
  std::string v{PuzzleManager::VAL_FALSE};

  // The quoted names belong to the saved format, so a changed name would no longer fit files
  // already written.
  void Persist(SaveFields& fields) {
    fields("e", e);
    fields("v", v);
  }
};

struct PuzzleSaveData {
  std::vector<DSavePuzzle> puzzles;

  void Persist(SaveFields& fields) { fields("puzzles", puzzles); }
};

struct PuzzleLocalData : SaveDataBase<PuzzleSaveData> {
  static PuzzleLocalData Default() { return {}; }
  static PuzzleLocalData CreateLocalInfo(const PuzzleData& data);

  // From the first record. Of two pairs with one key, the later counts.
  PuzzleData LoadData() const;
};

class PuzzleSaveDataHandlerImpl : public AbsSaveDataHandler<PuzzleSaveDataHandlerImpl, PuzzleLocalData> {
 public:
  PuzzleSaveDataHandlerImpl() : AbsSaveDataHandler("/Puzzle.dat") {}
};

}  // namespace kiru::Puzzle
