/*
 * Loops between the row's idle animation and, on a tap, its reaction played once through.
 */
#include "props/toys/db_plant.h"

#include "engine/anim/armature.h"
#include "engine/anim/waits.h"

namespace kiru {
namespace {

constexpr int kIdleIndex = 0;
constexpr int kReactionIndex = 1;

}  // namespace

void DBPlant_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  dbAnim = RequireInView<Armature>();
  dbAnim->Play(RowText(kIdleIndex));
}

void DBPlant_CB::React() {
  // A tap during the reaction is dropped, not queued.
  if (!reacting_) reacting_ = StartRoutine(*this, ReactRoutine());
}

Routine DBPlant_CB::ReactRoutine() {
  Routine reaction = PlayThrough(dbAnim, RowText(kReactionIndex));
  PlayRowSound();
  co_await reaction;
  dbAnim->Play(RowText(kIdleIndex));
}

}  // namespace kiru
