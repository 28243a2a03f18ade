/*
 * Gives tests of the cathedral's venues a shared fixture that builds a venue and then acts on it
 * as a player would. An Enter method comes first, because it registers the kinds and marks the
 * saved steps before the scene is built from them. The other helpers look units up by name in the
 * scene of the moment, so they need a venue that has been entered and a unit that has not been
 * disposed.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/query.h"
#include "interact/kind_registry.h"
#include "interact/toy_box_test.h"
#include "unregistered/cathedral/cage_contents.h"
#include "unregistered/cathedral/cage_cover.h"
#include "unregistered/cathedral/cage_shelf.h"
#include "unregistered/cathedral/cathedral_lamps.h"
#include "unregistered/cathedral/click_props.h"
#include "unregistered/cathedral/color_window.h"
#include "unregistered/cathedral/door_tip.h"
#include "unregistered/cathedral/front_table.h"
#include "unregistered/cathedral/hideroom_mask.h"
#include "unregistered/cathedral/keyhole_door.h"
#include "unregistered/cathedral/locked_door.h"
#include "unregistered/cathedral/wedding_case_floor.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {

// The cathedral's three venues, built from the test pack.
class CathedralTest : public ToyBoxTest {
 protected:
  using EPuzzleEvent = Puzzle::EPuzzleEvent;
  using enum Puzzle::EPuzzleEvent;

  static constexpr int kDoorVenue = 1311;
  static constexpr int kCageVenue = 1312;
  static constexpr int kFrontVenue = 1313;
  static constexpr int kDoorKey = 14;
  // In screen pixels; a grab covers it in two equal moves of 20.
  static constexpr float kLift = 40;

  // The fixture's kinds are registered once the app stands, and before the venue is first built.
  template <class Register>
  void EnterWith(int venue, Register registerKinds, std::initializer_list<EPuzzleEvent> done = {}) {
    Until("GameCore");
    registerKinds();
    // Done before entering, so that the units find the saved steps when they set themselves up.
    for (const EPuzzleEvent step : done) Puzzle::MarkDone(step);
    Enter(venue);
    Step();
  }
  // Custom kinds start at 58 again in each venue's method, with other behaviours behind the same
  // numbers, so one test should use one of these methods.
  void EnterDoorVenue(std::initializer_list<EPuzzleEvent> done = {}) {
    EnterWith(
        kDoorVenue,
        [] {
          Kinds().Add<CathedralLockedDoor_CB>(static_cast<ECustomType>(58));
          Kinds().Add<CathedralHideroomMask_CB>(static_cast<ECustomType>(59));
          Kinds().Add<CathedralKeyholeDoor_CB>(static_cast<ECustomType>(60));
          Kinds().Add<CathedralDoorTip_CB>(static_cast<ECustomType>(61));
          Kinds().Add<CathedralHideroomLightCtrl_CB>(static_cast<ECustomType>(62));
          Kinds().Add<KiruHolderWeddingCaseFloor>(static_cast<EHolderType>(58));
        },
        done);
  }

  // A vector lets the caller put the list of steps together piece by piece before entering.
  void EnterCageVenue(std::vector<EPuzzleEvent> done = {}) {
    Until("GameCore");
    Kinds().Add<CathedralCageCover_CB>(static_cast<ECustomType>(58));
    Kinds().Add<CathderalCageBouquet_CB>(static_cast<ECustomType>(59));
    Kinds().Add<CathedralCageBase_CB>(static_cast<ECustomType>(60));
    Kinds().Add<CathedralScreenEff_CB>(static_cast<ECustomType>(61));
    Kinds().Add<CathedralCageShelf_CB>(static_cast<ECustomType>(62));
    Kinds().Add<CathedralLockedDoor_CB>(static_cast<ECustomType>(63));
    Kinds().Add<CageStars_CB>(static_cast<ECustomType>(64));
    for (const EPuzzleEvent step : done) Puzzle::MarkDone(step);
    Enter(kCageVenue);
    Step();
  }
  void EnterFrontVenue(std::vector<EPuzzleEvent> done = {}) {
    Until("GameCore");
    Kinds().Add<KiruHolderCathedralFrontTable>(static_cast<EHolderType>(58));
    // Shares the number 58 with the holder above without a clash, since holder kinds and custom
    // kinds are separate enums.
    Kinds().Add<CathedralFrontTableSyncPos_CB>(static_cast<ECustomType>(58));
    Kinds().Add<CathedralTopColorWindow_CB>(static_cast<ECustomType>(59));
    Kinds().Add<CathedralTopLight_CB>(static_cast<ECustomType>(60));
    Kinds().Add<CathedralFlag_CB>(static_cast<ECustomType>(61));
    Kinds().Add<CathedralPipes_CB>(static_cast<ECustomType>(62));
    for (const EPuzzleEvent step : done) Puzzle::MarkDone(step);
    Enter(kFrontVenue);
    Step();
  }
  Ref<Animator> Table() const { return PartOf<Animator>("front_table", "main"); }
  // Taps the window's buttons, one whole press at a time.
  void Press(std::string_view letters) {
    for (const char letter : letters) {
      TapUnit("color_window", std::string("main/btns/") + letter);
      // Lets a press play out; the next tap then meets a button at rest.
      Wait(0.3f);
    }
  }
  const std::string& Typed() const {
    return BehaviourOf<CathedralTopColorWindow_CB>("color_window")->Input();
  }
  EColorWinType Window() const { return BehaviourOf<CathedralTopColorWindow_CB>("color_window")->WinState(); }

  // Works from a shut door. A locked one is opened by the key itself; an unlocked one by a tap on
  // its shut side.
  void OpenDoor() {
    if (!Puzzle::IsDone(CATHEDRAL_DOOR_UNLOCKED))
      UnlockDoor();
    else
      TapUnit("locked_door", "off/collider");
  }
  // Diamond and socket share a number, so diamond 16 belongs to "keyhole/16".
  Vec2 Socket(int diamond) const { return PointOf("cage_cover", "keyhole/" + std::to_string(diamond)); }
  // Counts every unit of that name in the scene, so 0 means not created and 2 would reveal a
  // duplicate.
  int Count(std::string_view name) const { return static_cast<int>(AllNamed(name).size()); }
  // Starts a drag on the shelf's slot.
  void GrabFromShelf(int finger, std::string_view slot) {
    // Converted to pixels because fingers move on the screen. The finger stays down afterwards,
    // and the caller ends the drag with Up.
    const Pixel grip = At(PointOf("cage_shelf", slot));
    Down(finger, grip);
    Move(finger, Pixel{grip.x, grip.y - kLift / 2});
    Move(finger, Pixel{grip.x, grip.y - kLift});
  }

  // A puzzle item let go there: whether some prop took it.
  static bool UseItem(int prop, Vec2 at) {
    // True means that a listener accepted the prop at that point; a wrong prop or a miss gives
    // false.
    return Events().DispatchVal<TLXGameEvent::PUZZLE_ITEM_TRY_TRIGGER_UNIT>({HitsAt(at, 8), prop});
  }
  // The sounds of this room, in the order started.
  std::vector<std::string> RoomSounds() {
    std::vector<std::string> sounds = Sounds();
    // The prefix keeps paths such as "sounds/20007" and removes the rest, so exact comparisons see
    // this group alone.
    std::erase_if(sounds, [](const std::string& path) { return !path.starts_with("sounds/200"); });
    return sounds;
  }
  template <class T>
  Ref<T> PartOf(std::string_view unit, std::string_view path = "") const {
    return Unit(unit)->TrsKiru()->Require<T>(path);
  }
  void Dispose(std::string_view unit) { Interact().DisposeUnit(Unit(unit)->UnitIndex()); }
  Vec2 DoorPoint() const { return PointOf("locked_door", "off/collider"); }
  // ASSERT returns from this helper only. A calling test goes on after a failed unlocking.
  void UnlockDoor() { ASSERT_TRUE(UseItem(kDoorKey, DoorPoint())); }
};

}  // namespace kiru
