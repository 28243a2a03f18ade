#include "minigames/toys/beckoning_toy.h"

#include "engine/anim/armature.h"
#include "engine/core/random.h"

namespace kiru {
namespace {

constexpr const char* HD_ANIM_NAME = "hd";    // huodong: idling
constexpr const char* HD1_ANIM_NAME = "hd1";  // calling for attention
constexpr float kChangeWaitSeconds = 5;
// Keeps the toys of one venue out of step.
constexpr float kLeastHeadStart = 2;
constexpr float kMostHeadStart = 4;

}  // namespace

void BeckoningToy::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  dbAnim = RequireInView<Armature>();
  StartRoutine(*this, CtrlRoutine());
}

Routine BeckoningToy::CtrlRoutine() {
  dbAnim->Play(HD_ANIM_NAME);
  co_await RealSeconds{Random().Range(kLeastHeadStart, kMostHeadStart)};
  while (true) {
    co_await Seconds{kChangeWaitSeconds};
    dbAnim->Play(HD1_ANIM_NAME, 1);
    while (dbAnim->IsPlaying()) co_await NextFrame{};
    dbAnim->Play(HD_ANIM_NAME);
  }
}

void BeckoningToy::OnClickHandle() {
  if (!CanEnter()) return;
  adRoutine.Start(*this, [this] {
    if (CanEnter()) Enter();
  });
}

}  // namespace kiru
