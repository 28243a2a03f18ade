/*
 * Folds step values into a puzzle's value and puzzle values into a mission's, strictly from left
 * to right.
 */
#include "unregistered/puzzle/mission.h"

#include <algorithm>
#include <ranges>

namespace kiru::Puzzle {

bool KiruPuzzle::PuzzleVal() const {
  return !Steps.empty() && std::ranges::all_of(Steps, &AbsKiruStep::StepVal);
}

bool KiruMission::MissionVal() const {
  if (Puzzles.empty()) return false;
  bool value = Puzzles.front()->PuzzleVal();
  for (const Owned<KiruPuzzle>& puzzle : Puzzles | std::views::drop(1)) {
    if (OpFormula == EPuzzleOp::And) value = AndFormula(value, *puzzle);
    if (OpFormula == EPuzzleOp::Or) value = OrFormula(value, *puzzle);
    // Three puzzles true, false, true go true, true, false; once false, the value stays false.
    if (OpFormula == EPuzzleOp::Not) value = value && NotFormula(*puzzle);
  }
  return value;
}

}  // namespace kiru::Puzzle
