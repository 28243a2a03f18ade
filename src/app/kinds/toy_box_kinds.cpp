/*
 * Registers the general kinds that toys are put together from: views, droppers, catchers,
 * draggers, placers, eatables and rollbacks. Each part has its own enum, so a toy's behaviour is a
 * choice of one value per part and not one class for the whole toy. The role and holder tables add
 * more values for some of the same enums.
 */
#include "app/kinds.h"
#include "holders/courts/kiru_dropper_catcher_playground.h"
#include "holders/media/kiru_dropper_catcher_move_cam.h"
#include "interact/catchers/kiru_drooper_catcher_balloon.h"
#include "interact/catchers/kiru_dropper_catcher_base.h"
#include "interact/catchers/kiru_dropper_catcher_play_eff.h"
#include "interact/draggers/kiru_dragger_arrow.h"
#include "interact/draggers/kiru_dragger_horse_waterpot.h"
#include "interact/draggers/kiru_dragger_normal.h"
#include "interact/draggers/kiru_dragger_pulse_effect.h"
#include "interact/draggers/kiru_dragger_race_horse.h"
#include "interact/droppers/kiru_dropper_balloon.h"
#include "interact/droppers/kiru_dropper_normal.h"
#include "interact/eatables/kiru_eatables.h"
#include "interact/kind_registry.h"
#include "interact/placers/gym_placers.h"
#include "interact/placers/kiru_placer_balloon.h"
#include "interact/placers/kiru_placer_fence.h"
#include "interact/placers/kiru_placer_ground_decorate.h"
#include "interact/placers/kiru_placer_medal.h"
#include "interact/placers/kiru_placer_normal.h"
#include "interact/placers/kiru_placer_post_card.h"
#include "interact/placers/kiru_placer_sports_gear.h"
#include "interact/placers/range_placers.h"
#include "interact/rollbacks/kiru_rollbacks.h"
#include "interact/views/plain_views.h"

namespace kiru {

void RegisterToyBoxKinds(KindRegistry& kinds) {
  // Views for roles, clothes and headwear use this enum too, but are registered in
  // RegisterRoleKinds.
  kinds.Add<KiruSpritesView>(EKiruViewType::Sprites);
  kinds.Add<KiruCustomView>(EKiruViewType::Custom);
  kinds.Add<SkeletonView>(EKiruViewType::Skeleton);

  // Normal is a value of several of these enums, so the rows spell out the enum. Bringing two of
  // them in with using enum would make the name clash.
  kinds.Add<KiruDropperNormal>(EDropperType::Normal);
  kinds.Add<KiruDropperBalloon>(EDropperType::Balloon);

  kinds.Add<KiruDropperCatcherNormal>(EDropperCatcherType::Normal);
  // The class is spelled Drooper, unlike its neighbours, so a search for DropperCatcher misses it.
  kinds.Add<KiruDrooperCatcherBalloon>(EDropperCatcherType::Balloon);
  kinds.Add<KiruDropperCatcherPlayEff>(EDropperCatcherType::DropPlayEff);
  // The catcher for the moving camera is one piece of three: the holder table has MoveCam and the
  // prop table MoveCamera, each in its own enum.
  kinds.Add<KiruDropperCatcherMoveCam>(EDropperCatcherType::MovingCam);
  kinds.Add<KiruDropperCatcherPlayground>(EDropperCatcherType::Playground);

  kinds.Add<KiruDraggerNormal>(EDraggerType::Normal);
  kinds.Add<KiruDraggerPulseEffect>(EDraggerType::PulseEffect);
  kinds.Add<KiruDraggerArrow>(EDraggerType::Arrow);
  kinds.Add<KiruDraggerRaceHorse>(EDraggerType::RaceHorse);
  kinds.Add<KiruDraggerHorseWaterpot>(EDraggerType::HorseWaterPot);

  kinds.Add<KiruPlacerNormal>(EPlacerType::Normal);
  // This enumerator begins with a small letter, unlike those of the dropper and catcher for
  // balloons.
  kinds.Add<KiruPlacerBalloon>(EPlacerType::balloon);
  kinds.Add<KiruPlacerPostCard>(EPlacerType::Postcard);
  kinds.Add<KiruPlacerMedal>(EPlacerType::Medal);
  kinds.Add<KiruPlacerDart>(EPlacerType::Dart);
  kinds.Add<KiruPlacerArrow>(EPlacerType::Arrow);
  kinds.Add<KiruPlacerFence>(EPlacerType::HorseFence);
  kinds.Add<KiruPlacerSaddle>(EPlacerType::Saddle);
  kinds.Add<KiruPlacerGroundDecorate>(EPlacerType::GroundDeco);
  kinds.Add<KiruPlacerPingpangNet>(EPlacerType::PingpangNet);
  kinds.Add<KiruPlacerPoleCover>(EPlacerType::PoleCover);

  kinds.Add<KiruEatableNormal>(EEatType::Normal);
  // Nothing is a registered type with a class of its own, not a gap in the table.
  kinds.Add<KiruEatableWithNothing>(EEatType::Nothing);

  kinds.Add<KiruRollbackHolder>(ERollbackType::Holder);
  kinds.Add<KiruRollbackDispose>(ERollbackType::Dispose);
  kinds.Add<KiruRollbackDefault>(ERollbackType::Default);
  // The last two rows are placers as well, though they follow the rollbacks. Check here before
  // adding a placer type to the group above.
  kinds.Add<KiruPlacerBarbell>(EPlacerType::Barbell);
  kinds.Add<KiruPlacerBandageGlove>(EPlacerType::BandageGlove);
}

}  // namespace kiru
