#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;
class Armature;
class Particles;

// Three small things of the cathedral that answer a tap and nothing else.

// The cage's stars: a tap lights them one after the other, the next puts them all out at once.
class CageStars_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnClickHandle();
  Routine StarRoutine();

  std::vector<Ref<Animator>> animators;
  // 0 starting, 1 ready, 2 switching.
  int process = 0;
  RoutineHandle AnimRoutine;
  bool starState = false;
};

// A flag that waves once at a tap, and takes no other tap until it has.
class CathedralFlag_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnClickHandle();
  void CompleteHandle(const std::string& animation);

  Ref<Armature> dbAnim;
  bool ifClickable = false;
};

// Pipes whose puffs, the particles under "effs", a tap starts and stops.
class CathedralPipes_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool EffState() const { return effState.value_or(false); }
  void SetEffState(bool on);

 private:
  void SetUp() override;
  void AddEvent() override;
  void ChangeEffState(bool on);
  void OnClickHandle() { SetEffState(!EffState()); }

  std::vector<Ref<Particles>> goEff;
  std::optional<bool> effState;
};

}  // namespace kiru
