/*
 * Plays generated tones through audio sources and checks how long they last and what is really
 * heard. The fixture stores a short and a long clip in the pack, and Source builds a node that
 * plays one of them. Tests without a device count the frames until IsPlaying turns false; those
 * with a LoopbackDevice step the engine and pull the matching samples out of it, frame by frame.
 * The rest look at what the audio system reports and at how much of the pack stays in memory.
 */
#include "engine/audio/audio_source.h"

#include <unistd.h>

#include <numbers>

#include "bake/sound/ogg.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFrameSamples = LoopbackDevice::kSampleRate / Clock::kFramesPerSecond;
// At 60 frames a second this makes 5 cycles a frame.
constexpr int kToneHertz = 300;  // Whole cycles in every frame, so that the tone loops smoothly.
constexpr int kShortFrames = 30;
constexpr int kLongFrames = 420;  // Long enough to be streamed.

std::string ToneOgg(int frames) {
  bake::Samples samples(frames * kFrameSamples);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Half of full scale leaves peaks well above the 4000 that FramesHeard asks for, even after
    // lossy encoding.
    samples[i] = 0.5 * std::sin(2 * std::numbers::pi * kToneHertz * i / bake::kSampleRate);
  }
  return bake::EncodeOgg({&samples, 1});
}

class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() {
    AddToPack(PackKind::Sound, "short", ToneOgg(kShortFrames));
    AddToPack(PackKind::Sound, "long", ToneOgg(kLongFrames));
  }

  Ref<AudioSource> Source(const std::string& fields) {
    return Build("AudioSource: {" + fields + "}")->Get<AudioSource>();
  }

  // Counts the steps taken while the source plays. The cap of 1000 ends the loop for a source that
  // never stops, and is well above the 420 frames of the long clip.
  int FramesUntilItEnds(Ref<AudioSource> source) {
    int frames = 0;
    for (; source->IsPlaying() && frames < 1000; ++frames) Step();
    return frames;
  }

  // How many of the next frames hold the tone from beginning to end.
  int FramesHeard(LoopbackDevice& device, int frames) {
    // The samples of one cycle. Each cycle must have a peak of its own, so a gap of a whole cycle
    // inside a frame is noticed, which one maximum over the frame would miss.
    constexpr int kCycleSamples = LoopbackDevice::kSampleRate / kToneHertz;
    int heard = 0;
    for (int i = 0; i < frames; ++i) {
      Step();
      bool whole = true;
      for (int cycle = 0; cycle < kFrameSamples / kCycleSamples; ++cycle) {
        std::array<int16_t, kCycleSamples> samples;
        device.Listen(samples);
        whole = whole && std::ranges::max(samples) > 4000;
      }
      heard += whole;
    }
    return heard;
  }
};

TEST_F(AudioSourceTest, PlaysForTheLengthOfItsClipWithNoDevice) {
  const Ref<AudioSource> source = Source("clip: short, playOnEnable: false");
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // With game time held still the clip still ends after 30 frames, so its length is measured in
  // real time.
  Time().SetScale(0);
  EXPECT_EQ(FramesUntilItEnds(source), kShortFrames);

  source->SetPitch(2);
  source->Play();
  EXPECT_EQ(FramesUntilItEnds(source), kShortFrames / 2);

  // The clip is taken away after it has ended, so Play has nothing to start and the source stays
  // idle.
  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayGoesOnAfterAPauseAndStartsOverOtherwise) {
  const Ref<AudioSource> source = Source("clip: short");
  Step(10);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // The wait is longer than the whole clip, which shows that a paused source does not move on: 30
  // - 10 = 20 frames are left.
  Step(100);
  source->Play();
  EXPECT_EQ(FramesUntilItEnds(source), kShortFrames - 10);

  source->Play();
  Step(10);
  source->Play();
  EXPECT_EQ(FramesUntilItEnds(source), kShortFrames);
  // The three starts are the one on building, the one after the end and the restart in mid-play.
  // Going on after the pause is not counted.
  EXPECT_THAT(Global<AudioSystem>().StartedClips(), ElementsAre("short", "short", "short"));
}

TEST_F(AudioSourceTest, ALoopSoundsUntilItIsSilencedOrItsNodeGoes) {
  AudioSystem& audio = Global<AudioSystem>();
  const Ref<AudioSource> source = Source("clip: short, loop: true, enabled: false");
  // This one sounds but does not loop, so it must not be listed.
  Source("clip: long");
  EXPECT_THAT(audio.SoundingLoops(), IsEmpty());
  source->SetEnabled(true);
  Step(3 * kShortFrames);
  EXPECT_THAT(audio.SoundingLoops(), ElementsAre("short"));

  source->SetVolume(0);
  EXPECT_THAT(audio.SoundingLoops(), IsEmpty());
  // The volume is restored first, so that the empty list below is due to the destroyed node and
  // not to silence.
  source->SetVolume(1);
  source->GetNode().Destroy();
  EXPECT_THAT(audio.SoundingLoops(), IsEmpty());
}

TEST_F(AudioSourceTest, TheDevicePlaysClipsWholeAndLoopsThemWithoutAGap) {
  LoopbackDevice device;
  for (const auto& [clip, frames] : {std::pair{"short", kShortFrames}, {"long", kLongFrames}}) {
    SCOPED_TRACE(clip);
    const Ref<AudioSource> source = Source(std::string("clip: ") + clip);
    // Listens 20 frames past the end: a clip cut short gives fewer than its length, and one that
    // runs on gives more.
    EXPECT_EQ(FramesHeard(device, frames + 20), frames);

    source->SetLoop(true);
    source->Play();
    EXPECT_EQ(FramesHeard(device, 2 * frames + 20), 2 * frames + 20);
    source->SetMute(true);
    EXPECT_EQ(FramesHeard(device, 5), 0);
    // Paused before the mute is lifted, so the silence that follows can only come from the pause.
    source->Pause();
    source->SetMute(false);
    EXPECT_EQ(FramesHeard(device, 5), 0);
    source->Play();
    EXPECT_EQ(FramesHeard(device, 5), 5);
    source->Stop();
    EXPECT_EQ(FramesHeard(device, 5), 0);
  }
}

// What is read of a sound lies in the mapped pack, and stays in memory until it is given back.
TEST_F(AudioSourceTest, ASoundLeavesNoneOfItsBytesInMemoryOnceItIsDecoded) {
  LoopbackDevice device;
  const auto inMemory = [](const char* clip) {
    return BytesInMemory(*Assets().GetPack().Find(PackKind::Sound, clip));
  };
  // The first and the last page may hold the bytes of other entries too.
  const size_t kEnds = 2 * static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const Ref<AudioSource> once = Source("clip: short");
  const Ref<AudioSource> music = Source("clip: long");
  FramesHeard(device, 3);
  EXPECT_TRUE(once->IsPlaying());
  EXPECT_LE(inMemory("short"), kEnds) << "played from a buffer decoded whole";
  EXPECT_TRUE(music->IsPlaying());
  music->Stop();
  Wait(2);  // Long enough to fade out.
  EXPECT_LE(inMemory("long"), kEnds) << "streamed, and stopped";
}

TEST_F(AudioSourceTest, MusicRecoversFromAStall) {
  LoopbackDevice device;
  Source("clip: long, loop: true");
  std::vector<int16_t> stall(5 * LoopbackDevice::kSampleRate);
  // Draws five seconds of sound with no Step in between, so the engine gets no frame in which to
  // tend the stream. Afterwards each frame of a full round must be whole again.
  device.Listen(stall);
  EXPECT_EQ(FramesHeard(device, kLongFrames), kLongFrames);
}

}  // namespace
}  // namespace kiru
