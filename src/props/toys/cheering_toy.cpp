/*
 * Alternates between an idling routine and a cheer, with idling_ telling which of the two is on.
 */
#include "props/toys/cheering_toy.h"

#include <array>

#include "engine/anim/armature.h"
#include "engine/core/random.h"

namespace kiru {
namespace {

constexpr float NO_OP_TIME = 5;
constexpr const char* HD_ANIM_NAME = "hd";           // huodong: idling
constexpr std::array kCheers{"dj", "dj_1", "dj_2"};  // dianji: tapped

}  // namespace

void CheeringToy_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  dbAnim = RequireInView<Armature>();
  dbAnim->OnComplete.Add(this, &CheeringToy_CB::CompleteHandle);
  idling_ = StartRoutine(*this, IdleRoutine());
}

Routine CheeringToy_CB::IdleRoutine() {
  dbAnim->Play(HD_ANIM_NAME);
  co_await RealSeconds{NO_OP_TIME};
  Cheer();
}

void CheeringToy_CB::Cheer() {
  // An empty handle means that a cheer is playing, and a tap does not restart it.
  if (!idling_) return;
  idling_.Stop();
  dbAnim->Play(Random().Pick(kCheers), 1);
}

void CheeringToy_CB::CompleteHandle(const std::string&) {
  // Completions that come while the figure still idles are passed over, so the wait is not started
  // twice.
  if (!idling_) idling_ = StartRoutine(*this, IdleRoutine());
}

}  // namespace kiru
