#pragma once

#include <vector>

#include "engine/core/object.h"

// A mission combines puzzles, and a puzzle steps, into one truth. Each is asked only while its answer can
// still change the outcome. They own downwards, and point back up through handles.
namespace kiru::Puzzle {

// Not: the first puzzle holds and none of the others does.
enum class EPuzzleOp { Invalid = 0, And = 1, Or = 2, Not = 3 };
enum class EStepType { Invalid = 0 };

class KiruMission;
class KiruPuzzle;

// What a mission, a puzzle and a step promise to answer.
class IMission {
 public:
  virtual ~IMission() = default;
  virtual bool MissionVal() const = 0;
};
class IPuzzle {
 public:
  virtual ~IPuzzle() = default;
  virtual bool PuzzleVal() const = 0;
};
class IStep {
 public:
  virtual ~IStep() = default;
  virtual bool StepVal() const = 0;
};

class AbsKiruStep : public Object, public IStep {
 public:
  explicit AbsKiruStep(Ref<KiruPuzzle> puzzle) : RelatedPuzzle(puzzle) {}
  bool StepVal() const override = 0;

  Ref<KiruPuzzle> RelatedPuzzle;
  EStepType StepType = EStepType::Invalid;
};

class KiruPuzzle : public Object, public IPuzzle {
 public:
  explicit KiruPuzzle(Ref<KiruMission> mission) : Mission(mission) {}
  // It has steps, and all of them hold.
  bool PuzzleVal() const override;

  friend bool operator&(bool value, const KiruPuzzle& puzzle) { return value && puzzle.PuzzleVal(); }
  friend bool operator|(bool value, const KiruPuzzle& puzzle) { return value || puzzle.PuzzleVal(); }
  friend bool operator&(const KiruPuzzle& a, const KiruPuzzle& b) { return a.PuzzleVal() & b; }
  friend bool operator|(const KiruPuzzle& a, const KiruPuzzle& b) { return a.PuzzleVal() | b; }
  bool operator!() const { return !PuzzleVal(); }

  Ref<KiruMission> Mission;
  std::vector<Owned<AbsKiruStep>> Steps;
  int CurStep = 0;
};

class KiruMission : public Object, public IMission {
 public:
  static bool AndFormula(bool value, const KiruPuzzle& puzzle) { return value & puzzle; }
  static bool OrFormula(bool value, const KiruPuzzle& puzzle) { return value | puzzle; }
  static bool NotFormula(const KiruPuzzle& puzzle) { return !puzzle; }

  // False with no puzzles; with no formula, the first puzzle's value.
  bool MissionVal() const override;

  std::vector<Owned<KiruPuzzle>> Puzzles;
  EPuzzleOp OpFormula = EPuzzleOp::Invalid;
};

}  // namespace kiru::Puzzle
