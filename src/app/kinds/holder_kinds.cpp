/*
 * Ties values of EHolderType to the classes that implement them, so that a holder type can be
 * turned into an object without a switch. Each row names a class as the template argument and its
 * type as the value. The rows cover different types and do not depend on one another's order. The
 * holder types for roles and fake roles are registered in RegisterRoleKinds, so a search for a
 * holder type has to take in both tables.
 */
#include "app/kinds.h"
#include "holders/clubhouse/kiru_holder_backpack.h"
#include "holders/clubhouse/kiru_holder_card_wall.h"
#include "holders/clubhouse/kiru_holder_changing_room_c_wall.h"
#include "holders/clubhouse/kiru_holder_toilet.h"
#include "holders/clubhouse/medal_holders.h"
#include "holders/courts/kiru_holder_basketball_frame.h"
#include "holders/courts/kiru_holder_ping_pang_plat.h"
#include "holders/courts/kiru_holder_play_ground.h"
#include "holders/courts/kiru_holder_pole.h"
#include "holders/gym/kiru_holder_barbell.h"
#include "holders/gym/kiru_holder_barpad.h"
#include "holders/gym/kiru_holder_bouncing.h"
#include "holders/gym/pose_apparatus.h"
#include "holders/kiru_holder_normal.h"
#include "holders/media/kiru_holder_camera_move.h"
#include "holders/media/kiru_holder_photograph.h"
#include "holders/paddock/kiru_holder_fence.h"
#include "holders/paddock/kiru_holder_race_horse.h"
#include "holders/pool/kiru_holder_bouncing_plate.h"
#include "holders/pool/kiru_holder_jump_plate.h"
#include "holders/pool/kiru_holder_swimming_judge.h"
#include "holders/pool/kiru_holder_swimming_pool_dropper.h"
#include "holders/range/kiru_holder_arrow_target.h"
#include "holders/range/kiru_holder_dart.h"
#include "holders/seats/kiru_holder_replaced_once.h"
#include "holders/snack_bar/kiru_holder_dustbin.h"
#include "holders/snack_bar/kiru_holder_food_plate.h"
#include "holders/stadium/kiru_holder_n_role_n_items.h"
#include "holders/stadium/kiru_holder_play_eff.h"
#include "holders/stadium/kiru_holder_stretcher.h"
#include "holders/stands/kiru_holder_multi_point.h"
#include "holders/stands/kiru_holder_reward_platform.h"
#include "holders/surfaces/kiru_holder_area_dropper.h"
#include "holders/surfaces/kiru_holder_multi_range_area_dropper.h"
#include "holders/surfaces/kiru_holder_n_items_n_role_dropper.h"
#include "holders/surfaces/kiru_holder_t_case.h"
#include "interact/kind_registry.h"

namespace kiru {

void RegisterHolderKinds(KindRegistry& kinds) {
  using enum EHolderType;
  // The enumerators stand unqualified because of the using enum above, whose reach ends with this
  // function. The class names keep their KiruHolder prefix, so the short names do not hide them.
  kinds.Add<KiruHolderNormal>(Normal);
  kinds.Add<KiruHolderAreaDropper>(AreaDropperHolder);
  kinds.Add<KiruHolderMultiRangeAreaDropper>(MultiRangeAreaDropper);
  // Easily confused with NRoleNItems further down, which is a separate type with its own class.
  kinds.Add<KiruHolderNItemsNRoleDropper>(NItemNRoleDropper);
  kinds.Add<KiruHolderTCase>(TCase);
  // The type and the class differ in wording here, so search for both names when tracing a holder.
  kinds.Add<KiruHolderReplacedOnce>(ReplaceHolder);
  kinds.Add<KiruHolderMultiPoint>(MultiPoints);
  kinds.Add<KiruHolderRewardPlatform>(RewardPlatform);
  kinds.Add<KiruHolderChangingRoomCWall>(ChangingRoomCenterWall);
  kinds.Add<KiruHolderCardWall>(PostCardWall);
  kinds.Add<KiruHolderToilet>(Toilet);
  kinds.Add<KiruHolderMedalFrame>(MedalFrame);
  kinds.Add<KiruHolderBandMedal>(BandMedal);
  kinds.Add<KiruHolderBackpack>(BackPack);
  kinds.Add<KiruHolderStretcher>(Stretcher);
  kinds.Add<KiruHolderNRoleNItems>(NRoleNItems);
  kinds.Add<KiruHolderPlayEff>(PlacePlayEff);
  kinds.Add<KiruHolderDart>(NormalDart);
  kinds.Add<KiruHolderArrowTarget>(ArrowTarget);
  kinds.Add<KiruHolderDustbin>(Dustbin);
  kinds.Add<KiruHolderFoodPlate>(FoodPlate);
  // EDropperCatcherType has a Playground too, registered with the toy box kinds. The enum, not the
  // name, decides which table a value belongs to.
  kinds.Add<KiruHolderPlayGround>(Playground);
  kinds.Add<KiruHolderBasketballFrame>(BasketballFrame);
  kinds.Add<KiruHolderPingPangPlat>(PingpangPlat);
  kinds.Add<KiruHolderPole>(Pole);
  kinds.Add<KiruHolderCameraMove>(MoveCam);
  kinds.Add<KiruHolderPhotograph>(Photograph);
  kinds.Add<KiruHolderRaceHorse>(RaceHorse);
  kinds.Add<KiruHolderFence>(HorseFence);
  kinds.Add<KiruHolderSwimmingPoolDropper>(SwimmingPoolDropper);
  kinds.Add<KiruHolderBouncingPlate>(BouncingJumpPlate);
  kinds.Add<KiruHolderJumpPlate>(JumpPlate);
  // The left plate has a class of its own, so replacing the class for JumpPlate leaves this type
  // as it was.
  kinds.Add<KiruHolderLeftJumpPlate>(LeftJumpPlate);
  kinds.Add<KiruHolderSwimmingJudge>(SwimmingJudge);
  kinds.Add<KiruHolderBouncing>(Bouncing);
  // This class and the next three have no header named after them; they come from a header that
  // groups several classes.
  kinds.Add<KiruHolderDoubleBar>(DoubleBar);
  kinds.Add<KiruHolderSingleBar>(SingleBar);
  kinds.Add<KiruHolderRings>(Rings);
  kinds.Add<KiruHolderAnma>(Anma);
  kinds.Add<KiruHolderBarbell>(Barbell);
  kinds.Add<KiruHolderBarpad>(BarPad);
  // The words are swapped between type and class: ReverseBarpad gives KiruHolderBarpadReverse.
  kinds.Add<KiruHolderBarpadReverse>(ReverseBarpad);
}

}  // namespace kiru
