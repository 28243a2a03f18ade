#include <algorithm>

#include "engine/assets/asset_library.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_events.h"
#include "framework/audio/audio_module.h"
#include "framework/data/data_manager.h"
#include "framework/panels/gui_module.h"
#include "holders/kiru_holder_decorator.h"
#include "holders/stands/kiru_holder_multi_point.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/droppers/kiru_dropper_decorator.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/scene_camera.h"
#include "interact/touch_router.h"
#include "interact/toy_box_test.h"
#include "minigames/toys/minigame_toy.h"
#include "minigames/toys/postcard_toys.h"
#include "props/light/change_time_sprite_receiver.h"
#include "roles/holders/kiru_holder_role.h"
#include "roles/role_droppers.h"
#include "shell/drawer_hands.h"

// Everything in every venue is tried by touch, without knowing what it is.
namespace kiru {
namespace {

using Units = std::vector<Ref<IKiruUnit>>;

// What makes a venue worth staying in.
constexpr size_t kFewestUnits = 40;
constexpr size_t kFewestCarried = 20;
constexpr size_t kFewestToys = 8;
constexpr size_t kFewestPlaces = 6;

constexpr int kSpotsAcross = 7;
constexpr int kRoundsOfOpening = 3;
constexpr int kHurriedTaps = 2;
constexpr float kLift = 1.2f;

std::string NameOf(const IKiruUnit& unit) {
  const Vec3 at = unit.TrsKiru()->Position();
  return fmt::format("{} at ({:.1f}, {:.1f})", unit.KiruUnitCfg().unitName, at.x, at.y);
}

// Points inside those of the unit's colliders that are in play, the middle ones first.
std::vector<Vec2> SpotsOn(const IKiruUnit& unit) {
  std::vector<Vec2> spots;
  for (const Ref<Collider>& collider : unit.AllColliders()) {
    if (!collider->IsActiveAndEnabled()) continue;
    const Rect box = collider->WorldBounds();
    const size_t first = spots.size();
    for (int i = 0; i < kSpotsAcross * kSpotsAcross; ++i) {
      const Vec2 spot =
          box.min + box.Size() * (Vec2(i % kSpotsAcross, i / kSpotsAcross) + 0.5f) / float{kSpotsAcross};
      if (collider->Contains(spot)) spots.push_back(spot);
    }
    std::ranges::stable_sort(spots.begin() + first, spots.end(), {},
                             [&](Vec2 spot) { return Distance(spot, box.Center()); });
  }
  return spots;
}

// A game that is still to be made has neither its scene nor its panel in the pack, and a tap on its toy would
// only report that. Such a toy is reached but not tapped; once the game is there, it is tapped like any
// other.
bool LeadsToAGameNotYetMade(const IKiruUnit& toy) {
  const auto ctrl = toy.GetTargetBehaviourDecorator<MinigameToyCtrl_CB>();
  if (!ctrl) return false;
  const miniGameItem* game = Tables().GetMiniGameItemByID(ctrl->CustomBehaviourCfg.relatedIntVal);
  if (!game) return false;
  constexpr std::pair<std::string_view, UIPanelID> kPlayedOnPanels[] = {
      {"ticao", UIPanelID::Ticao}, {"paiqiu", UIPanelID::Volleyball}, {"wangqiu", UIPanelID::Tennis}};
  std::string path = fmt::format("scenes/{}", game->sceneName);
  for (const auto& [name, panel] : kPlayedOnPanels) {
    if (game->sceneName == name) path = InfoOf(panel).path;
  }
  return !Assets().GetPack().Find(Template::kPackKind, path);
}

bool IsWorn(const IKiruUnit& unit) {
  return std::ranges::any_of(CurScene().SceneUnitDict, [&](const auto& entry) {
    const IKiruUnit& wearer = *entry.second;
    return &wearer != &unit && RoleHolderOf(wearer) && unit.TrsKiru()->IsUnder(*wearer.TrsKiru());
  });
}

// Those with such a behaviour that a finger could meet now.
template <class Behaviour>
Units UnitsWith() {
  Units units = CurScene().SceneUnitDict.Values();
  std::erase_if(units, [](const Ref<IKiruUnit>& unit) {
    return !unit->GetTargetBehaviourDecorator<Behaviour>() || SpotsOn(*unit).empty() || IsWorn(*unit);
  });
  return units;
}

// Sounds that would go on by themselves for good: loops, and those kept until someone stops them. The music
// is not one of them.
std::vector<std::string> SoundsLeftRunning() {
  std::vector<std::string> running;
  for (const auto& [index, clip] : Audio().LiveSounds()) {
    const bool endless = clip->Loop() || clip->HandleType() == EAudioFinHandleType::Customize;
    if (endless && Audio().CurBgm() != clip.get()) running.push_back(index.AssetPath);
  }
  return running;
}

// Toys that lead out of the venue, into a game or the postcard designer.
bool LeadsAway(const IKiruUnit& toy) {
  return toy.GetTargetBehaviourDecorator<BeckoningToy>() ||
         toy.GetTargetBehaviourDecorator<EnterPostcardMaker_CB>();
}

class VenueTest : public ToyBoxTest, public testing::WithParamInterface<int> {
 protected:
  VenueTest() { Venue(GetParam()); }

  // Pans to a pixel at which a finger meets the unit and nothing in front of it.
  std::optional<Pixel> Reach(const IKiruUnit& unit, Ref<Collider> by = {}) {
    const Rect screen = Screen().SafeArea();
    LookAt(unit.TrsKiru()->Position().x);
    for (const Vec2 spot : SpotsOn(unit)) {
      const Vec2 pixel = At(spot).ToScreen();
      if (!screen.Contains(pixel) || !Pointers().RayCast(pixel).empty()) continue;
      const UnitHits hits = TouchRouter::PickUnits(pixel);
      if (hits.empty() || hits[0].unit != unit.UnitIndex()) continue;
      if (!by || hits[0].hit.collider == by) return At(spot);
    }
    return std::nullopt;
  }

  // Leaves finger 0 holding it.
  bool Grab(const IKiruUnit& unit) {
    const auto grip = Reach(unit, unit.GetTargetBehaviourDecorator<KiruDraggerDecorator>()->DragCollider());
    if (!grip) return false;
    Down(0, *grip);
    Glide(0, Pixel{grip->x, grip->y + (grip->y > Screen().Size().y / 2 ? -40 : 40)}, 0.1f);
    return true;
  }

  // Brings the held unit's drop point there.
  void Bring(const IKiruUnit& unit, Vec2 to) {
    LookAt(to.x);
    const Vec2 hang = unit.GetTargetBehaviourDecorator<KiruDraggerDecorator>()->DragOffset();
    for (const float seconds : {0.2f, 0.05f, 0.0f}) {
      if (unit.ifDisposed()) return;
      Glide(0, At(to - hang - Vec2(unit.TrsDropRoot()->Position() - unit.TrsKiru()->Position())), seconds);
    }
  }

  bool LiftAndPutBack(Ref<IKiruUnit> unit) {
    const Vec2 home = unit->TrsDropRoot()->Position();
    if (!Grab(*unit)) return false;
    if (unit) Bring(*unit, home + Vec2(0, home.y > 0 ? -kLift : kLift));
    if (unit) Bring(*unit, home + Vec2(0, 0.02f));
    Up(0);
    Wait(kSettleSeconds);
    return true;
  }

  bool TapAndStay(Ref<IKiruUnit> toy) {
    const std::optional<Pixel> pixel = Reach(*toy);
    if (!pixel) return false;
    if (LeadsToAGameNotYetMade(*toy)) return true;
    const UIPanelID panel = Gui().CurShowPanelID();
    Tap(*pixel);
    Wait(3);
    // It may have been the way to a game.
    if (Gui().CurShowPanelID() != panel || !Interact().KiruRoot()->IsActive()) Venue(GetParam());
    return true;
  }

  // Whatever is not where the venue put it must rest on something, in sight.
  void ExpectNothingAdrift() {
    for (const Ref<IKiruUnit>& unit : UnitsWith<KiruDropperDecorator>()) {
      const bool wasMoved = std::ranges::find(lifted, unit->UnitIndex()) != lifted.end();
      if (wasMoved) {
        EXPECT_FALSE(unit->IsStoredInSceneUnits()) << NameOf(*unit) << " hangs in the air";
      }
      EXPECT_GT(std::abs(unit->TrsKiru()->WorldScale().x), 0.05f) << NameOf(*unit) << " has vanished";
    }
  }

  // Where the holder would take the role. It is tried there unseen, and put back.
  static std::vector<Vec2> SeatsOn(const IKiruUnit& furniture, const IKiruUnit& role) {
    const auto holder = furniture.GetTargetBehaviourDecorator<KiruHolderDecorator>();
    const auto placer = role.GetTargetBehaviourDecorator<KiruPlacerDecoratorBase>();
    const Vec3 home = role.TrsKiru()->LocalPosition();
    std::vector<Vec2> seats = SpotsOn(furniture);
    std::erase_if(seats, [&](Vec2 spot) {
      role.TrsKiru()->SetXY(spot - role.DropNodeOffset());
      const auto claims = [&](const RayHit& hit) { return holder->GetHolderFilterCondition(*placer, hit); };
      return !std::ranges::any_of(HitsAt(spot, 32), claims) || !holder->CanPlacerPutOnThisHolder(*placer);
    });
    role.TrsKiru()->SetLocalPosition(home);
    return seats;
  }

  std::vector<KiruIndex> lifted;
};

TEST_P(VenueTest, EverythingCanBeLiftedOrTapped) {
  EXPECT_GE(CurScene().SceneUnitDict.size(), kFewestUnits);
  Units toLift = UnitsWith<KiruDraggerDecorator>();
  const Units toys = UnitsWith<KiruCustomDecoratorBase>();
  EXPECT_GE(toLift.size(), kFewestCarried);
  EXPECT_GE(toys.size(), kFewestToys);

  // Some things are behind doors and curtains, which each round of taps opens or shuts.
  Units untapped = toys;
  for (int round = 0; round < kRoundsOfOpening && !(toLift.empty() && untapped.empty()); ++round) {
    std::erase_if(toLift, [&](const Ref<IKiruUnit>& unit) {
      if (!unit) return true;
      const KiruIndex index = unit->UnitIndex();
      if (!LiftAndPutBack(unit)) return false;
      lifted.push_back(index);
      return true;
    });
    for (const Ref<IKiruUnit>& toy : toys) {
      if (!toy || !toy->CanBeSelected({}, {}) || TapAndStay(toy)) {
        std::erase_if(untapped, [&](const Ref<IKiruUnit>& other) { return other.Id() == toy.Id(); });
      }
    }
  }
  for (const Ref<IKiruUnit>& unit : toLift) ADD_FAILURE() << NameOf(*unit) << " cannot be picked up";
  for (const Ref<IKiruUnit>& unit : untapped) ADD_FAILURE() << NameOf(*unit) << " cannot be tapped";
  Wait(5);
  ExpectNothingAdrift();
}

TEST_P(VenueTest, ToysTappedInAHurryAndLeftInMidAnswerLeaveNoSoundRunning) {
  size_t tapped = 0;
  for (const Ref<IKiruUnit>& toy : UnitsWith<KiruCustomDecoratorBase>()) {
    if (!toy || LeadsAway(*toy)) continue;
    const std::optional<Pixel> pixel = Reach(*toy);
    if (!pixel) continue;
    for (int i = 0; i < kHurriedTaps; ++i) Tap(*pixel);
    ++tapped;
  }
  EXPECT_GE(tapped, kFewestToys / 2);
  Map();
  EXPECT_THAT(SoundsLeftRunning(), testing::IsEmpty()) << "on the map";
  Venue(GetParam());
  Wait(kSettleSeconds);
}

TEST_P(VenueTest, ARoleCanBePutOnEveryPlace) {
  const Units furniture = UnitsWith<KiruHolderDecorator>();
  EXPECT_TRUE(std::ranges::any_of(furniture, &IKiruUnit::IsRole)) << "nobody is at play";
  SwitchDrawer(*this);
  const Ref<IKiruUnit> role = MiddleRoleOfDrawer();
  PullFromDrawer(*this, *role, Pixel{Screen().Size().x / 2, Screen().Size().y / 2});
  SwitchDrawer(*this);

  size_t places = 0;
  for (const Ref<IKiruUnit>& unit : furniture) {
    if (RoleHolderOf(*unit)) continue;
    const bool isFloor = HasFlag(unit->BehaviourType(), EKiruBehaviourType::DropperCatcher);
    const auto isRole = [](const auto& entry) { return entry.second->IsRole(); };
    bool taken = std::ranges::any_of(unit->ContainedUnits(), isRole);
    const std::vector<Vec2> seats = taken ? std::vector<Vec2>() : SeatsOn(*unit, *role);
    for (size_t i = 0; i < seats.size() && !taken; i += 1 + seats.size() / 8) {
      ASSERT_TRUE(Grab(*role)) << NameOf(*role) << " cannot be taken off again";
      Bring(*role, seats[i]);
      Up(0);
      taken = unit->ContainedUnits().Contains(role->UnitIndex());
      Wait(4);
      EXPECT_FALSE(role->IsStoredInSceneUnits()) << "after " << NameOf(*unit) << " the role hangs in the air";
    }
    EXPECT_TRUE(taken || seats.empty())
        << NameOf(*unit) << " would take a role, but something else gets it first";
    places += taken && !isFloor;
  }
  EXPECT_GE(places, kFewestPlaces);
}

// An outfit on its hanger hangs from something (a rail, a peg, a shelf) or is worn: one set down on the floor
// stands on its hem with its hook in the air.
TEST_P(VenueTest, NoOutfitStartsOutOnTheFloor) {
  for (const auto& [index, holder] : CurScene().SceneUnitDict) {
    if (!HasFlag(holder->BehaviourType(), EKiruBehaviourType::DropperCatcher)) continue;
    for (const auto& [heldIndex, held] : holder->ContainedUnits()) {
      EXPECT_FALSE(held->GetTargetBehaviourDecorator<KiruDropperClothes>())
          << NameOf(*held) << " stands on " << NameOf(*holder) << " with its hanger in the air";
    }
  }
}

// A rack's points are where its own things hang or stand. Each that a child takes off goes back on when it is
// let go over its place.
TEST_P(VenueTest, WhatARackHoldsGoesBackOnIt) {
  for (const Ref<IKiruUnit>& rack : UnitsWith<KiruHolderMultiPoint>()) {
    std::vector<Ref<IKiruUnit>> held;
    for (const auto& [index, unit] : rack->ContainedUnits()) {
      if (!unit->IsRole() && unit->GetTargetBehaviourDecorator<KiruDraggerDecorator>()) held.push_back(unit);
    }
    for (const Ref<IKiruUnit>& unit : held) {
      const Vec3 home = unit->TrsKiru()->Position();
      ASSERT_TRUE(LiftAndPutBack(unit)) << NameOf(*unit) << " cannot be taken off " << NameOf(*rack);
      EXPECT_TRUE(rack->ContainedUnits().Contains(unit->UnitIndex()))
          << NameOf(*unit) << " let go on its place is not taken back by " << NameOf(*rack);
      EXPECT_LT(Distance(unit->TrsKiru()->Position(), home), 0.05f)
          << NameOf(*unit) << " is not back on its point";
    }
  }
}

// A place that takes several friends gives each a spot of its own: two drawn on one spot look like one.
TEST_P(VenueTest, FriendsPutOnOnePlaceUntilItIsFullEachStandApart) {
  constexpr int kFriends = 3;
  constexpr float kApart = 0.3f;
  const Pixel middle{Screen().Size().x / 2, Screen().Size().y / 2};
  Units friends;
  const auto fetch = [&] {
    if (RolesInDrawer().empty()) return false;
    SwitchDrawer(*this);
    friends.push_back(MiddleRoleOfDrawer());
    PullFromDrawer(*this, *friends.back(), middle);
    SwitchDrawer(*this);
    return true;
  };
  for (int i = 0; i < kFriends; ++i) ASSERT_TRUE(fetch());

  size_t shared = 0;
  for (const Ref<IKiruUnit>& unit : UnitsWith<KiruHolderDecorator>()) {
    if (RoleHolderOf(*unit) || HasFlag(unit->BehaviourType(), EKiruBehaviourType::DropperCatcher)) continue;
    const auto holds = [&](const Ref<IKiruUnit>& role) {
      return unit->ContainedUnits().Contains(role->UnitIndex());
    };
    for (int k = 0; k < kFriends && unit; ++k) {
      // A friend that stands where no finger reaches it, behind the others, is left there.
      Ref<IKiruUnit> friendly;
      while (!friendly) {
        for (const Ref<IKiruUnit>& role : friends) {
          if (!holds(role) && Grab(*role)) {
            friendly = role;
            break;
          }
        }
        if (!friendly) {
          ASSERT_TRUE(fetch()) << "no friend is left to put on " << NameOf(*unit);
        }
      }
      // Each is let go on the same spot, so that the place must give each its own; and one that is full is
      // tried all the same, as a child would.
      std::vector<Vec2> seats = SeatsOn(*unit, *friendly);
      if (seats.empty()) seats = SpotsOn(*unit);
      if (seats.empty()) {
        Up(0);
        break;
      }
      std::ranges::sort(seats, {}, &Vec2::x);
      Bring(*friendly, seats[seats.size() / 2]);
      Up(0);
      Wait(2);
    }
    if (!unit) continue;
    shared += std::ranges::count_if(friends, holds) > 1;
    // Neither on this place nor on the floor beside it, where those that it turned away have gone.
    for (size_t a = 0; a < friends.size(); ++a) {
      for (size_t b = a + 1; b < friends.size(); ++b) {
        const IKiruUnit &one = *friends[a], &other = *friends[b];
        const std::string carrier = CarrierOf(one.KiruUnitCfg().unitName);
        if (carrier.empty() || carrier != CarrierOf(other.KiruUnitCfg().unitName)) continue;
        EXPECT_GT(Distance(Vec2(one.TrsKiru()->Position()), Vec2(other.TrsKiru()->Position())), kApart)
            << NameOf(one) << " and " << NameOf(other) << " stand on one spot of " << carrier << ", after "
            << NameOf(*unit);
      }
    }
  }
  EXPECT_GT(shared, 0u) << "no place takes two friends";
}

// A picture that the venue never numbers keeps order 0 and is drawn behind every unit, whatever stands where.
TEST_P(VenueTest, EveryPictureIsGivenItsTurnInTheDrawingOrder) {
  for (const auto& [index, unit] : CurScene().SceneUnitDict) {
    for (const Ref<Renderer>& renderer : unit->TrsKiru()->GetAllInChildren<Renderer>(Include::Inactive)) {
      const Node& node = renderer->GetNode();
      if (node.GetInParents<SortingGroup>()) continue;  // the group takes the turn for all within it
      EXPECT_NE(renderer->SortingOrder(), 0) << node.Path() << " is drawn behind the whole venue";
    }
  }
}

// Out of doors the night falls on the ground as well as on the sky. The venue's own backdrop has no night
// look, so whatever is drawn under an open sky belongs to a unit, and the scenery to one that answers the
// time of day.
TEST_P(VenueTest, UnderAnOpenSkyTheGroundHasANightLookToo) {
  const auto isSky = [](const auto& entry) { return entry.second->KiruUnitCfg().unitName == "outdoor_sky"; };
  if (!std::ranges::any_of(CurScene().SceneUnitDict, isSky))
    GTEST_SKIP() << "indoors, the lamps and windows tell the time";
  const auto inAUnit = [](const Node& node) {
    return std::ranges::any_of(CurScene().SceneUnitDict,
                               [&](const auto& entry) { return node.IsUnder(*entry.second->TrsKiru()); });
  };
  for (const Ref<Renderer>& renderer :
       CurScene().KiruScene()->GetAllInChildren<Renderer>(Include::Inactive)) {
    const Node& node = renderer->GetNode();
    EXPECT_TRUE(inAUnit(node)) << node.Path() << " keeps its daylight at night";
  }
  const auto isScenery = [&](const auto& entry) {
    return !isSky(entry) && entry.second->template GetTargetBehaviourDecorator<ChangeTimeSpriteReceiver_CB>();
  };
  EXPECT_TRUE(std::ranges::any_of(CurScene().SceneUnitDict, isScenery))
      << "nothing on the ground turns to night";
}

// The sun and the moon show through a window, or stand in the open sky: never half on the wall or the ground.
TEST_P(VenueTest, TheSunAndMoonIsInAWindowOrInTheSky) {
  const auto named = [](std::string_view name) {
    return std::ranges::find_if(CurScene().SceneUnitDict, [&](const auto& entry) {
      return entry.second->KiruUnitCfg().unitName == name;
    });
  };
  const auto sun = named("sun_moon");
  ASSERT_NE(sun, CurScene().SceneUnitDict.end()) << "no sun and moon";
  std::optional<Rect> disc;
  for (const Ref<Collider>& collider : sun->second->AllColliders()) {
    if (collider->IsActiveAndEnabled())
      disc = disc ? disc->Union(collider->WorldBounds()) : collider->WorldBounds();
  }
  ASSERT_TRUE(disc) << "the sun and moon cannot be touched";

  if (const auto sky = named("outdoor_sky"); sky != CurScene().SceneUnitDict.end()) {
    EXPECT_GT(disc->min.y, sky->second->TrsKiru()->Position().y)
        << "the sun and moon sinks below the horizon";
    return;
  }
  const auto inside = [&](const Rect& pane) { return pane.Contains(disc->min) && pane.Contains(disc->max); };
  bool inAWindow = false;
  for (const auto& [index, unit] : CurScene().SceneUnitDict) {
    for (const Ref<SpriteRenderer>& sprite :
         unit->TrsKiru()->GetAllInChildren<SpriteRenderer>(Include::Inactive)) {
      inAWindow |= sprite->GetNode().Name() == "view" && inside(sprite->WorldBounds());
    }
  }
  EXPECT_TRUE(inAWindow) << fmt::format(
      "the sun and moon at ({:.1f}, {:.1f}) hangs on the wall, not in a window", disc->Center().x,
      disc->Center().y);
}

TEST_P(VenueTest, IsCheapToDrawAllAlong) {
  const Vec2 range = SceneCam().CameraAdaptRealRange();
  EXPECT_GE(range.y - range.x, 1.5f * SceneCam().KiruCam()->WorldView().Size().x) << "under 2.5 screens wide";
  for (float x = range.x; x < range.y + 4; x += 4) {
    LookAt(x);
    const DrawList& frame = Global<Graphics>().BuildFrame();
    EXPECT_LE(frame.DrawCallCount(), 25u) << "at x " << x;
    EXPECT_LE(frame.Overdraw(), 3.5f) << "at x " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Town, VenueTest, testing::Range(11, 19), testing::PrintToStringParamName());

}  // namespace
}  // namespace kiru
