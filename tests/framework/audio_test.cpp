/*
 * Plays sounds from the game's pack in the Main scene and checks when they end, who is told, and
 * how their sources are reused. The handles come from `witness`, so its notes show which sounds
 * reported an end. Most tests wait past the length of a click and then look at the notes, the clip
 * or the source.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_module.h"
#include "framework/game_content_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EAudioFinHandleType;

constexpr SoundId kClick{11009};
constexpr SoundId kMunch{11002};
constexpr SoundId kTitleMusic{11001};
constexpr float kLongerThanAClick = 2;

class AudioModuleTest : public GameContentTest {
 protected:
  AudioModuleTest() { LoadMain(); }

  static int SourceCount() { return Scenes().FindNode(AudioSourcePool::AUDIO_POOL_NAME)->ChildCount(); }
};

// The default sound notes its end and its reference turns empty. The Customize one falls silent
// but keeps its clip and notes nothing, the Circulate one plays on, and StopSound ends a sound
// without calling its handle.
TEST_F(AudioModuleTest, OnlyADefaultSoundEndsByItself) {
  const auto once = Audio().PlaySound(kClick, witness.Noting("once"));
  const auto kept = Audio().PlaySound(kClick, witness.Noting("kept"), Customize);
  const auto loop = Audio().PlaySound(kClick, witness.Noting("loop"), Circulate);
  Audio().StopSound(Audio().PlaySound(kClick, witness.Noting("stopped")));
  EXPECT_FALSE(Audio().PlaySound(kNoSound, witness.Noting("no row")));
  Wait(kLongerThanAClick);
  EXPECT_THAT(witness.notes, ElementsAre("once"));
  EXPECT_FALSE(once);
  EXPECT_FALSE(kept->IsPlaying());
  EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(AudioModuleTest, APausedSoundEndsOnlyAfterItsStop) {
  const auto clip = Audio().PlaySound(kClick, witness.Noting("end"));
  clip->Pause();
  Wait(kLongerThanAClick);
  EXPECT_THAT(witness.notes, IsEmpty());
  // Unlike StopSound, stopping the clip itself lets the handle run, and that happens in the next
  // step.
  clip->Stop();
  Step();
  EXPECT_THAT(witness.notes, ElementsAre("end"));
}

TEST_F(AudioModuleTest, AUniqueRequestUsesTheLiveSoundOfItsPathAndDropsItsOwnHandle) {
  // Customize keeps the clip alive after its sound has ended, so the later request for the same
  // path can find it and play it again.
  const auto first = Audio().PlaySound(kClick, Customize);
  Wait(kLongerThanAClick);
  EXPECT_EQ(Audio().PlaySound(kMunch, first->Index().AssetPath, witness.Noting("dropped"), Default,
                              EAudioPlayType::Unique),
            first);
  EXPECT_TRUE(first->IsPlaying());
  Wait(kLongerThanAClick);
  EXPECT_THAT(witness.notes, IsEmpty());
}

TEST_F(AudioModuleTest, ASourceGoesBackToThePoolExactlyOnce) {
  const auto stale = Audio().PlaySound(kClick);
  Audio().StopSound(stale);
  const auto heir = Audio().PlaySound(kMunch, Circulate);
  // The source given back may already serve `heir`, so a second stop through the old reference
  // must not touch it.
  Audio().StopSound(stale);
  EXPECT_TRUE(heir->IsPlaying());

  // Declared ahead because the handle captures them by reference and runs after both are filled.
  Ref<AudioClipBase> first, second;
  first = Audio().PlaySound(kClick, [&] {
    Audio().StopSound(first);
    Audio().StopSound(second);
  });
  second = Audio().PlaySound(kClick, witness.Noting("stopped"));
  Wait(kLongerThanAClick);
  EXPECT_THAT(witness.notes, IsEmpty());

  // A source returned twice would be handed out twice, and its second insert would fail.
  std::set<AudioSource*> sources{heir->SourceInstance().Get()};
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(sources.insert(Audio().PlaySound(kClick)->SourceInstance().Get()).second);
}

TEST_F(AudioModuleTest, MusicChangesOnlyWithItsId) {
  Audio().PlayBgm(kTitleMusic, 0.7f);
  const auto music = Audio().CurBgm();
  Audio().PlayBgm(kTitleMusic, 0.2f);
  EXPECT_FLOAT_EQ(music->SourceInstance()->Volume(), 0.7f);
  Audio().PlayBgm(kNoSound);
  EXPECT_FALSE(music || Audio().CurBgm());

  // A source taken after the music must start with full volume and no loop, whatever the music had
  // set.
  const auto source = Audio().PlaySound(kClick)->SourceInstance();
  EXPECT_EQ(source->Volume(), 1);
  EXPECT_FALSE(source->Loop());
}

TEST_F(AudioModuleTest, MuteSparesLaterSounds) {
  const auto earlier = Audio().PlaySound(kClick);
  Audio().SetMute(true);
  EXPECT_TRUE(earlier->SourceInstance()->Mute());
  EXPECT_FALSE(Audio().PlaySound(kClick)->SourceInstance()->Mute());
}

TEST_F(AudioModuleTest, SurplusSourcesGoTwoAtATime) {
  // Without music the nine clicks are all that hold sources. They shrink from 9 to 7, 5 and then
  // 4, where the repeated 4 shows that the pool stops shrinking.
  Audio().PlayBgm(kNoSound);
  for (int i = 0; i < 9; ++i) Audio().PlaySound(kClick);
  Wait(kLongerThanAClick);
  for (const int left : {7, 5, 4, 4}) {
    Wait(5);
    EXPECT_EQ(SourceCount(), left);
  }
}

}  // namespace
}  // namespace kiru
