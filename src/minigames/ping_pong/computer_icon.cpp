/*
 * Shows one of four moods as a sprite and, on request, returns to the calm one through a delayed
 * call.
 */
#include "minigames/ping_pong/computer_icon.h"

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/time/x_frame_utils.h"

namespace kiru {
namespace {

constexpr float kResetSeconds = 2;

}  // namespace

void ComputerIcon::Describe(Fields& fields) {
  fields("Normal", Normal);
  fields("Happy", Happy);
  fields("FaFen", FaFen);
  fields("Sad", Sad);
}

void ComputerIcon::SetUp() { image = GetNode().Require<Image>(); }

Ref<Sprite> ComputerIcon::PictureOf(State state) const {
  switch (state) {
    case State::HAPPY:
      return Random().Pick(Happy);
    case State::FIRE:
      return FaFen;
    case State::SAD:
      return Random().Pick(Sad);
    case State::NORMAL:
      break;
  }
  return Normal;
}

void ComputerIcon::SetState(State state, bool autoReset) {
  // A return still pending from the face before would cut the new one short.
  lastRoutine.Stop();
  image->SetSprite(PictureOf(state));
  // The delayed call comes back with NORMAL and leaves here, so it starts no further timer.
  if (state == State::NORMAL || !autoReset) return;
  lastRoutine =
      XFrameUtils::DelayCall(*this, Seconds{kResetSeconds}, [this] { SetState(State::NORMAL, true); });
}

}  // namespace kiru
