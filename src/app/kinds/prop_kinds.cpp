/*
 * Ties values of ECustomType to the behaviour classes of the props. All the rows use the same
 * enum, and the blank lines only group them by family, so a row can move between groups without
 * changing what it registers. The mini-game table adds further values of this enum to the same
 * registry.
 */
#include "app/kinds.h"
#include "holders/seats/multi_holder_sycn_ctrl_cb.h"
#include "interact/kind_registry.h"
#include "props/animated/animator_change.h"
#include "props/animated/animator_take_turn.h"
#include "props/animated/curtain.h"
#include "props/clocks/kiru_clock.h"
#include "props/clocks/sync_clock_time.h"
#include "props/courts/game_ctrl_cb.h"
#include "props/do_nothing.h"
#include "props/doors/case_door.h"
#include "props/doors/door_followers.h"
#include "props/light/change_sun_moon.h"
#include "props/light/change_time_sprite_receiver.h"
#include "props/light/click_change_light_intensity.h"
#include "props/light/light_ctrl_receiver.h"
#include "props/looks/click_trigger_state.h"
#include "props/looks/init_with_transform_data.h"
#include "props/looks/picture_cyclers.h"
#include "props/markers/markers.h"
#include "props/media/moving_camera_cb.h"
#include "props/media/photo_corner.h"
#include "props/pool/swimming_pool_cover_cb.h"
#include "props/pool/swimming_pool_valve_cb.h"
#include "props/pool/swimming_valve_cb.h"
#include "props/sources/baseball_shooter.h"
#include "props/sources/drag_inf_units.h"
#include "props/toys/cheering_toy.h"
#include "props/toys/db_plant.h"
#include "props/toys/effect_props.h"

namespace kiru {

void RegisterPropKinds(KindRegistry& kinds) {
  // By family.
  kinds.Add<DoNothing_CB>(ECustomType::DoNothing);

  // Changing an animator and taking turns are separate types here, each with its own class, as are
  // the two curtains below.
  kinds.Add<AnimatorChange_CB>(ECustomType::AnimatorChange);
  kinds.Add<AnimatorTakeTurn_CB>(ECustomType::AnimatorTakeTurn);
  kinds.Add<ChangingRoomCurtain_CB>(ECustomType::ChangingRoomCurtain);
  kinds.Add<CurtainStateChanged_CB>(ECustomType::CurtainStatChange);

  // The clock and the behaviour that syncs to one are registered apart, so content picks either by
  // its type.
  kinds.Add<KiruClock_CB>(ECustomType::ClockBroadcast);
  kinds.Add<SyncClockTime_CB>(ECustomType::SyncClock);

  kinds.Add<CaseDoor_CB>(ECustomType::CaseDoor);
  // The type leaves out the GameObj of the class name; CaseDoorState below likewise leaves out
  // Change.
  kinds.Add<GameObjOnOffChange_CB>(ECustomType::OnOffChange);
  kinds.Add<CaseDoorStateChange_CB>(ECustomType::CaseDoorState);
  // The type is called Closestool, while Toilet is a value of EHolderType and gives a holder
  // instead.
  kinds.Add<ToiletCtrl_CB>(ECustomType::Closestool);

  kinds.Add<ChangeSunMoon_CB>(ECustomType::ChangeSunMoon);
  kinds.Add<ChangeTimeSpriteReceiver_CB>(ECustomType::DaytimeReceiveDaytime);
  kinds.Add<LightCtrlReceiver_CB>(ECustomType::Light_Ctrl_Receiver);
  kinds.Add<ClickChangeLightIntensity_CB>(ECustomType::Click_Light_Intensity_Ctrl);

  // The types shorten Image and Sp differently from the classes, so compare whole rows when
  // looking one up.
  kinds.Add<ClickChangeImg_CB>(ECustomType::ClickChangeImage);
  kinds.Add<ClickChangeSplitImg_CB>(ECustomType::ClickChangeSpImg);
  kinds.Add<ClickTriggerShowHide_CB>(ECustomType::ClickChangeShowHide);
  kinds.Add<InitWithTransformData_CB>(ECustomType::InitTransformData);

  kinds.Add<Marker_CB>(ECustomType::Marker);
  kinds.Add<MarkerAddon_CB>(ECustomType::MarkerExtra);

  kinds.Add<DragInfUnits_CB>(ECustomType::DragInfItems);
  kinds.Add<BaseballShooter_CB>(ECustomType::BaseballShooter);

  kinds.Add<DBPlant_CB>(ECustomType::DBPlant);
  kinds.Add<CheeringToy_CB>(ECustomType::CheerToy);
  kinds.Add<PlayEffectImmediate_CB>(ECustomType::PlayEffImme);
  kinds.Add<PowderContainer_CB>(ECustomType::PowderContainer);

  kinds.Add<MultiHolderSycnCtrl_CB>(ECustomType::MultiHolderCtrl);
  // Not to be mixed up with GametoyCtrl, which the mini-game table gives to another class.
  kinds.Add<GameCtrl_CB>(ECustomType::GameCtrl);
  kinds.Add<MovingCamera_CB>(ECustomType::MoveCamera);
  // The names share no word: CameraFlare gives PhotographCover_CB.
  kinds.Add<PhotographCover_CB>(ECustomType::CameraFlare);
  kinds.Add<Photo_CB>(ECustomType::Photo);
  // PoolValve and SwimmingValve are two types with two classes, despite the likeness of their
  // names.
  kinds.Add<SwimmingPoolValve_CB>(ECustomType::PoolValve);
  kinds.Add<SwimmingPoolCover_CB>(ECustomType::PoolCover);
  kinds.Add<SwimmingValve_CB>(ECustomType::SwimmingValve);
}

}  // namespace kiru
