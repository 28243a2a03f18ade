/*
 * Sets up tests of the seashore: it holds the numbers that tests name venues and kinds by, ties
 * each kind's class to its number, and tells whether a sound is playing. Launch has to come first
 * in a test, because the registry must know a class before a venue that uses its kind is built.
 * The numbers also have to agree with the pack, where a source may give a kind as a bare two-digit
 * number that the baker writes into the behaviour's id.
 */
#pragma once

#include <algorithm>

#include "framework/audio/audio_module.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "unregistered/seashore/kiru_dragger_seashore_coffee_cup.h"
#include "unregistered/seashore/kiru_dragger_water_container.h"
#include "unregistered/seashore/kiru_holder_platform_dj.h"
#include "unregistered/seashore/kiru_holder_platform_front.h"
#include "unregistered/seashore/kiru_holder_sea_float.h"
#include "unregistered/seashore/kiru_holder_seashore_platform.h"
#include "unregistered/seashore/platform_grid.h"
#include "unregistered/seashore/seashore_coffee_trigger.h"
#include "unregistered/seashore/seashore_door.h"
#include "unregistered/seashore/seashore_left_desk.h"
#include "unregistered/seashore/seashore_wheel.h"

namespace kiru {

// The seashore's venues, built from the test pack.
class SeashoreTest : public ToyBoxTest {
 protected:
  static constexpr int kDeck = 1411;
  static constexpr int kWater = 1412;
  static constexpr int kStage = 1413;
  static constexpr int kCafe = 1414;
  static constexpr int kMisfits = 1415;

  // Kept by name because tests refer to these kinds again after Launch; the others appear just
  // once, as casts in Launch.
  static constexpr auto kGridKind = static_cast<ECustomType>(79);
  static constexpr auto kDoorKind = static_cast<ECustomType>(80);
  static constexpr auto kWheelKind = static_cast<ECustomType>(81);
  static constexpr auto kLeftDeskKind = static_cast<ECustomType>(82);
  static constexpr auto kRightDeskKind = static_cast<ECustomType>(83);

  // The kinds are known from the launch on, and before the venue is first built.
  void Launch() {
    // The registrations wait until this point of the start-up is reached.
    Until("GameCore");
    Kinds().Add<PlatformGrid_CB>(kGridKind);
    Kinds().Add<SeashoreDoor_CB>(kDoorKind);
    Kinds().Add<SeashoreWheel_CB>(kWheelKind);
    Kinds().Add<SeashoreLeftDesk_CB>(kLeftDeskKind);
    Kinds().Add<SeashoreRihgtDeskFoodArea_CB>(kRightDeskKind);
    // Numbers are counted separately in each enumeration, so the cast decides which one is meant:
    // 82 is the left desk among custom kinds, this float among holders and the coffee cup among
    // draggers.
    Kinds().Add<KiruHolderSeaFloat>(static_cast<EHolderType>(82));
    Kinds().Add<KiruHolderSkyFloating>(static_cast<EHolderType>(83));
    Kinds().Add<KiruHolderSeashorePlatform>(static_cast<EHolderType>(79));
    Kinds().Add<KiruHolderPlatformDJ>(static_cast<EHolderType>(80));
    Kinds().Add<KiruHolderPlatformFront>(static_cast<EHolderType>(81));
    Kinds().Add<SeashoreCoffeeTrigger_CB>(static_cast<ECustomType>(84));
    Kinds().Add<KiruDraggerWCShowhide>(static_cast<EDraggerType>(80));
    Kinds().Add<KiruDraggerDrinkableWCShowhide>(static_cast<EDraggerType>(81));
    Kinds().Add<KiruDraggerSeashoreCoffeeCup>(static_cast<EDraggerType>(82));
  }

  static bool IsSounding(int sound) {
    // Compares configuration ids, so one live instance is enough and several of the same sound
    // make no difference.
    return std::ranges::any_of(Audio().LiveSounds(),
                               [&](const auto& live) { return live.first.AudioCfgID.value == sound; });
  }
};

}  // namespace kiru
