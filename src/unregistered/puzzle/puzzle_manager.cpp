/*
 * Keeps puzzle progress as text under integer keys, in memory and in a save file. A change arrives
 * as an event, passes through UpdatePuzzleStateHandle to Set, and is written out at once with all
 * the other values. The free functions below turn an EPuzzleEvent into its key and compare the
 * stored text.
 */
#include "unregistered/puzzle/puzzle_manager.h"

#include "engine/core/log.h"
#include "framework/events/game_event_dispatcher.h"
#include "unregistered/puzzle/puzzle_save_data.h"

namespace kiru::Puzzle {

void PuzzleManager::SetUp() {
  // Loading comes before listening, because LoadPlayerData replaces the whole dictionary and would
  // wipe out a change stored earlier.
  LoadPlayerData();
  Events().AddEventListener<TLXGameEvent::UPDATE_PUZZLE_EVENT_DATA>(this,
                                                                    &PuzzleManager::UpdatePuzzleStateHandle);
}

void PuzzleManager::Dispose() {
  Events().RemoveEventListener<TLXGameEvent::UPDATE_PUZZLE_EVENT_DATA>(
      this, &PuzzleManager::UpdatePuzzleStateHandle);
}

const std::string& PuzzleManager::Get(int key) {
  // Add must leave a key that is already there alone, or each read would reset its progress.
  puzzleData.PuzzleValDict.Add(key, std::string(VAL_FALSE));
  return puzzleData.PuzzleValDict.At(key);
}

void PuzzleManager::Set(int key, std::string value) {
  puzzleData.PuzzleValDict[key] = std::move(value);
  Save2Local();
}

void PuzzleManager::UpdatePuzzleStateHandle(const DKValue<int, std::string>& change) {
  Log("数据保存 {} {}", change.key, change.value);  // "data saved"
  Set(change.key, change.value);
}

void PuzzleManager::LoadPlayerData() {
  const auto& file = PuzzleSaveDataHandlerImpl::Instance();
  Log("puzzles from {}", file.SAVEDATA_FILEPATH);
  const std::optional<PuzzleLocalData> root = file.LoadDataFromFile();
  if (root && root->Datas.empty())
    Warn("{} holds no record, so the puzzles start afresh", file.SAVEDATA_FILEPATH);
  // Without a result from the file, Default takes its place, with no warning from here.
  puzzleData = root.value_or(PuzzleLocalData::Default()).LoadData();
}

void PuzzleManager::Save2Local() const {
  PuzzleSaveDataHandlerImpl::Instance().SaveToFile(PuzzleLocalData::CreateLocalInfo(puzzleData));
}

bool IsDone(EPuzzleEvent step) {
  return PuzzleManager::Instance().Get(static_cast<int>(step)) == PuzzleManager::VAL_TRUE;
}

bool IsUndone(EPuzzleEvent step) {
  return PuzzleManager::Instance().Get(static_cast<int>(step)) == PuzzleManager::VAL_FALSE;
}

void MarkDone(EPuzzleEvent step) {
  PuzzleManager::Instance();  // It listens only once it exists.
  Events().Dispatch<TLXGameEvent::UPDATE_PUZZLE_EVENT_DATA>(
      {static_cast<int>(step), std::string(PuzzleManager::VAL_TRUE)});
}

}  // namespace kiru::Puzzle
