/*
 * Converts between the dictionary in memory and the list of pairs in the save file.
 */
#include "unregistered/puzzle/puzzle_save_data.h"

namespace kiru::Puzzle {

PuzzleLocalData PuzzleLocalData::CreateLocalInfo(const PuzzleData& data) {
  PuzzleLocalData root;
  // The record is added even for an empty dictionary, so LoadPlayerData's warning is not for such
  // a save.
  PuzzleSaveData& record = root.Datas.emplace_back();
  for (const auto& [key, value] : data.PuzzleValDict) record.puzzles.push_back({key, value});
  return root;
}

PuzzleData PuzzleLocalData::LoadData() const {
  PuzzleData data;
  if (Datas.empty()) return data;
  for (const DSavePuzzle& pair : Datas.front().puzzles) data.PuzzleValDict[pair.e] = pair.v;
  return data;
}

}  // namespace kiru::Puzzle
