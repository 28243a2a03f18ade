/*
 * Checks the stage venue by tapping its units and dispatching game events: the platform with its
 * backdrop and music, the desk that reveals a diamond, and the lamps in front. The fixture enters
 * the venue with the floor's tip already found, so tapping the pattern on the light floor is
 * enough to start the desk's reveal. State is read back through the behaviours' accessors and
 * through which nodes are visible.
 */
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"
#include "framework/audio/audio_clip_base.h"
#include "framework/events/game_event_dispatcher.h"
#include "unregistered/puzzle/puzzle_manager.h"
#include "unregistered/seashore_test.h"

namespace kiru {
namespace {

class SeashoreStageTest : public SeashoreTest {
 protected:
  void SetUp() override {
    Launch();
    // Without the tip the pattern does not count as solved, and the desk would stay idle after
    // SolveTheFloor.
    Puzzle::MarkDone(Puzzle::EPuzzleEvent::FOUND_GRID_TIP);
    Enter(kStage);
  }
  Ref<KiruHolderSeashorePlatform> Stage() const { return BehaviourOf<KiruHolderSeashorePlatform>("stage"); }
  Ref<KiruHolderPlatformDJ> Desk() const { return BehaviourOf<KiruHolderPlatformDJ>("dj_desk"); }
  // The music of the stage and whether everything on it agrees with that.
  bool Playing() const {
    // A missing clip counts as silence, so this can be asked before the first tap.
    const Ref<AudioClipBase> music = Stage()->SoundClip();
    const bool playing = music && music->IsPlaying() && !music->IsPausing();
    // The parts are held against the first button's state and not against the music, because a
    // reset pauses the music while the buttons stay lit.
    for (const std::string_view part : {"l_eff", "r_eff", "sounds/left/ring", "sounds/right/ring"})
      EXPECT_EQ(Shows("stage", part), Stage()->Sounds().front().AnimState()) << part;
    return playing;
  }
  long LiveMusic() const {
    return std::ranges::count_if(Audio().LiveSounds(), [](const auto& live) {
      return live.first.AudioCfgID.value == KiruHolderSeashorePlatform::kMusic;
    });
  }
  void SolveTheFloor() {
    // GridRes counts tiles from 1 and Grids() from 0, so tile 2 is Grids()[1].
    for (const int number : PlatformGrid_CB::GridRes) {
      Tap(BehaviourOf<PlatformGrid_CB>("light_floor")->Grids()[number - 1].Root);
      Wait(0.3f);
    }
  }
};

TEST_F(SeashoreStageTest, EachTapOnTheBackdropShowsTheNextPicture) {
  const Ref<SpriteRenderer> bg = Unit("stage")->TrsKiru()->Require<SpriteRenderer>("bg");
  for (const int shown : {2, 3, 4, 1}) {
    TapUnit("stage", "bgcollider");
    EXPECT_EQ(bg->GetSprite(), AssetbundleModule::LoadAsset<Sprite>(
                                   fmt::format("images/kiruscene/seashore/Hai_cbg_{}", shown)));
  }
  // The index is not the number of the picture: after four taps it stands at 4 while picture 1 is
  // shown.
  EXPECT_EQ(Stage()->CurBgIndex(), 4);
}

TEST_F(SeashoreStageTest, AnyButtonSwitchesTheOneMusicAndEveryButtonAndEffectTogether) {
  EXPECT_FALSE(Playing());
  TapUnit("stage", "sounds/left");
  EXPECT_TRUE(Playing());
  const Ref<AudioClipBase> music = Stage()->SoundClip();
  EXPECT_TRUE(music->Loop());
  Step(2);
  EXPECT_EQ(Unit("stage")->TrsKiru()->Require<Animator>("sounds/right/sound")->StateName(), "play");

  TapUnit("stage", "sounds/right");
  EXPECT_FALSE(Playing());
  TapUnit("stage", "sounds/left");
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Stage()->SoundClip(), music);
  // Switching on again resumes the clip that was there; a second one started beside it would make
  // this 2.
  EXPECT_EQ(LiveMusic(), 1);

  // A reset pauses it and leaves the buttons lit; showing the venue again brings it back.
  Events().Dispatch<EGameEvent::RESET_CURRENT_SCENE_STATE>(Interact().CurScene());
  EXPECT_TRUE(music->IsPausing());
  EXPECT_TRUE(Stage()->Sounds().front().AnimState());
  LeaveAndComeBack();
  EXPECT_TRUE(Playing());

  Interact().DisposeUnit(Unit("stage")->UnitIndex());
  // One frame passes before the live sounds are read, so that the disposal has taken effect.
  Step();
  EXPECT_EQ(LiveMusic(), 0);
}

TEST_F(SeashoreStageTest, SolvingTheFloorRevealsTheDiamondOnceAndATapHidesIt) {
  using enum KiruHolderPlatformDJ::EAnimState;
  EXPECT_EQ(Desk()->AnimState(), idle);
  EXPECT_FALSE(Shows("dj_desk", "main/diamond"));

  SolveTheFloor();
  EXPECT_EQ(Desk()->AnimState(), show);
  EXPECT_EQ(TimesHeard("25005"), 1);
  EXPECT_TRUE(Shows("dj_desk", "main/diamond"));
  Until("the diamond sparkles", [&] { return !Desk()->IsRevealing(); });
  EXPECT_TRUE(Unit("dj_desk")->TrsKiru()->Require<Animator>("main")->HasFinished("show"));

  // The event comes a second time, now that the desk is in its show state, and must not replay the
  // sound.
  Events().Dispatch<TLXGameEvent::PLATFORM_GRID_RES_RIGHT>();
  EXPECT_EQ(TimesHeard("25005"), 1);
  TapUnit("dj_desk", "main/diamond");
  EXPECT_FALSE(Shows("dj_desk", "main/diamond"));
  EXPECT_EQ(Desk()->AnimState(), show);
}

TEST_F(SeashoreStageTest, TheDeskCanGoInMidReveal) {
  SolveTheFloor();
  // The reveal has to outlast the wait after the last tile, or the disposal below would not fall
  // within it.
  ASSERT_TRUE(Desk()->IsRevealing());
  Interact().DisposeUnit(Unit("dj_desk")->UnitIndex());
  // Nothing is expected afterwards; the second only gives a leftover reveal the time to run into
  // the missing desk.
  Wait(1);
}

TEST_F(SeashoreStageTest, EachLampInFrontIsLitAndPutOutByItsOwnTap) {
  const auto lamps = BehaviourOf<KiruHolderPlatformFront>("stage_lamps");
  const auto lit = [&] {
    std::vector<bool> states;
    for (const auto& lamp : lamps->Flares()) states.push_back(lamp.FlareState());
    return states;
  };
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false}));
  TapUnit("stage_lamps", "flares/b");
  TapUnit("stage_lamps", "flares/c");
  EXPECT_EQ(lit(), (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(Shows("stage_lamps", "flares/b/light"));
  Step(2);
  EXPECT_EQ(Unit("stage_lamps")->TrsKiru()->Require<Animator>("flares/b")->StateName(), "flare");
  TapUnit("stage_lamps", "flares/b");
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(Shows("stage_lamps", "flares/b/light"));

  // The lamps' own bar still takes things.
  Carry("duck", PointOf("stage_lamps", "collider"));
  EXPECT_EQ(CarrierOf("duck"), "stage_lamps");
}

}  // namespace
}  // namespace kiru
