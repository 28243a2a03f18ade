/*
 * Makes this surface its scene's BalloonCatcher during set-up, in place of any set before.
 */
#include "interact/catchers/kiru_drooper_catcher_balloon.h"

#include "interact/model/kiru_scene.h"

namespace kiru {

void KiruDrooperCatcherBalloon::SetUp() {
  KiruDropperCatcherBehaviourDecoratorBase::SetUp();
  UnitInScene()->BalloonCatcher = this;
}

}  // namespace kiru
