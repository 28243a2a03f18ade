/*
 * Sets up tests for the hotel venues on top of ToyBoxTest. An entry method launches the app, puts
 * the state and the kinds that the venue needs into it, and enters the venue last, so that the
 * units are built with all of that in place. EnterRooms also hooks a listener to two light events,
 * and its records stay in the fixture for the test to read. The remaining helpers ask about live
 * sounds and role bodies, or reset the current scene.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/audio/audio_module.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "roles/body/role_body.h"
#include "roles/views/kiru_role_view.h"
#include "unregistered/hotel/hotel_balloon.h"
#include "unregistered/hotel/hotel_center_light.h"
#include "unregistered/hotel/hotel_curtain.h"
#include "unregistered/hotel/hotel_rock_chair.h"
#include "unregistered/hotel/hotel_soil_field.h"
#include "unregistered/hotel/hotel_stopcock.h"
#include "unregistered/hotel/hotel_wall_paint.h"
#include "unregistered/hotel/kiru_dragger_garden_seed_bag.h"
#include "unregistered/hotel/kiru_dragger_hotel_petal.h"
#include "unregistered/hotel/kiru_holder_hotel_bed.h"
#include "unregistered/hotel/kiru_holder_rocking_chair.h"
#include "unregistered/hotel/kiru_holder_waterpool.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {

// Hears the light events that the lamps send to the room.
class LightEar : public Object {
 public:
  std::vector<bool> inits;
  // Keeps the flag and drops the KiruIndex that comes with it, so a test can tell in which order
  // lights switched, but not which one did.
  std::vector<bool> updates;
};

// The hotel's venues, built from the test pack.
class HotelTest : public ToyBoxTest {
 protected:
  static constexpr int kHotelRooms = 1321;
  static constexpr int kHotelGarden = 1322;
  static constexpr int kHotelCellar = 1323;
  static constexpr int kHotelInn = 1324;

  // The kinds that no table names yet go by the numbers that the fixtures give them.
  static void RegisterHotelKinds() {
    Kinds().Add<HotelCurtain_CB>(static_cast<ECustomType>(65));
    Kinds().Add<HotelDrawerCover_CB>(static_cast<ECustomType>(66));
    Kinds().Add<HotelCenterLight_CB>(static_cast<ECustomType>(67));
    Kinds().Add<HotelStopcock_CB>(static_cast<ECustomType>(68));
    Kinds().Add<HotelWallPaint_CB>(static_cast<ECustomType>(69));
    Kinds().Add<HotelBalloon_CB>(static_cast<ECustomType>(70));
    // Holder numbers and custom numbers are separate enums, so 65 can stand for this bed and for
    // the curtain above without a clash.
    Kinds().Add<KiruHolderHotelBed>(static_cast<EHolderType>(65));
  }
  // The store's steps given are done.
  void EnterRooms(std::initializer_list<Puzzle::EPuzzleEvent> done = {}) {
    Launch();
    // Steps are marked before Enter, so that units which look at them while being built find them
    // done.
    for (const Puzzle::EPuzzleEvent step : done) Puzzle::MarkDone(step);
    RegisterHotelKinds();
    // Both listeners are added before Enter, so the light events sent while the rooms are being
    // built are recorded too.
    Events().AddEventListener<EGameEvent::INIT_LIGHT_STATE>(
        &ear,
        [this](const Payload<EGameEvent::INIT_LIGHT_STATE>& init) { ear.inits.push_back(init.value1); });
    Events().AddEventListener<EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY>(
        &ear, [this](const DKValue<KiruIndex, bool>& update) { ear.updates.push_back(update.value); });
    Enter(kHotelRooms);
  }

  // The garden reuses some numbers of the rooms, so a test enters one of the two.
  void EnterGarden() {
    Launch();
    Kinds().Add<HotelRockChair_CB>(static_cast<ECustomType>(65));
    Kinds().Add<HotelRockChairPosSync_CB>(static_cast<ECustomType>(66));
    Kinds().Add<KiruHolderRockingChair>(static_cast<EHolderType>(66));
    Kinds().Add<KiruHolderWaterpool>(static_cast<EHolderType>(67));
    Kinds().Add<KiruDraggerHotelPetal>(static_cast<EDraggerType>(65));
    Kinds().Add<HotelSoilField_CB>(static_cast<ECustomType>(67));
    Kinds().Add<KiruDraggerGardenSeedBag>(static_cast<EDraggerType>(66));
    Enter(kHotelGarden);
  }

  // Compares the whole path: IsSounding(1101) looks for "sounds/1101" and is not satisfied by a
  // live "sounds/11015".
  static bool IsSounding(int sound) {
    return std::ranges::any_of(Audio().LiveSounds(), [&](const auto& live) {
      return live.first.AssetPath == "sounds/" + std::to_string(sound);
    });
  }
  static void Leave() { Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene()); }
  // The role must name a unit of the current venue that has a body, since both results are
  // dereferenced unchecked.
  const RoleBody& BodyOf(std::string_view role) const { return *RoleBodyOf(*Unit(role)); }

  LightEar ear;
};

}  // namespace kiru
