/*
 * Bakes sounds, spoken lines and tunes and checks their rows, their samples and the messages for
 * mistakes. Most tests bake a few declarations, take the Ogg data out of the pack and decode it to
 * measure length, loudness or peaks. The last one measures every row of the game's own pack in the
 * same way.
 */
#include <gmock/gmock.h>

#include "bake/bake_fixture.h"
#include "bake/sound/samples.h"
#include "engine/audio/ogg_decoder.h"

namespace kiru::bake {
namespace {

using testing::HasSubstr;

constexpr const char* kTuneHeader = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

std::string Ogg(const Pack& pack, const std::string& path) {
  return std::string(pack.Find(PackKind::Sound, path).value());
}

Data Table(const Pack& pack, const std::string& name) {
  return Data::Decode(pack.Find(PackKind::Document, "binconfigdata/" + name).value());
}

// Channels stay interleaved, and dividing by 32768 brings the 16-bit values into the range from -1
// to 1.
Samples Decode(const std::string& ogg) {
  const std::vector<int16_t> whole = OggDecoder(ogg).ReadAll();
  Samples samples(whole.begin(), whole.end());
  Amplify(samples, 1.0f / 32768);
  return samples;
}

using SoundsTest = BakeFixture;

TEST_F(SoundsTest, RowsReachSoundsAndLinesByLabel) {
  // An effect's label leads straight to a row of kiruAudio. A spoken line's label leads to
  // localizationAudio, whose columns hold the kiruAudio id for each language.
  const Pack pack =
      BakeFiles({{"a.yaml", "sounds: {beep: {tone: A4}, 77: {use: beep}, hello: {en: Hi, cn: 你好}}"},
                 {"b.yaml", "rows: {kiruScene: {1: {sceneBgmId: $beep, firstEnterAudio: $hello}}}"}});
  const Data sounds = Table(pack, "kiruAudio");
  const Data scene = Table(pack, "kiruScene").At("1");
  const Data line = Table(pack, "localizationAudio").At(scene.At("firstEnterAudio").Text());
  const auto pathOf = [&](const Data& id) { return sounds.At(id.Text()).At("audioPath").Text(); };

  EXPECT_EQ(sounds.At("77").At("audioPath").Text(), "sounds/77");
  EXPECT_EQ(pathOf(scene.At("sceneBgmId")), "sounds/beep");
  EXPECT_EQ(pathOf(line.At("en")), "sounds/hello_en");
  EXPECT_EQ(pathOf(line.At("cn")), "sounds/hello_cn");
}

TEST_F(SoundsTest, AClipChangesWithWhatItUsesAndWithNothingElse) {
  // The text of top is the same in each bake, so a difference in its clip can come from base
  // alone.
  const auto bake = [&](const std::string& base) {
    const std::string top = "top: [{use: base, scatter: [0.1, 3]}, {harp: C4}, {say: Hi}, {say: 你好}]";
    return Ogg(BakeFiles({{"a.yaml", "sounds: {base: " + base + ", " + top + "}"}}), "sounds/top");
  };
  const std::string first = bake("{noise: 900}");
  // Compared inside EXPECT_TRUE, since EXPECT_NE would print whole Ogg files when it fails.
  EXPECT_TRUE(bake("{noise: 2000}") != first);
  // Without the cache the clip has to be made anew. That it comes out the same shows that
  // scattering and speech do not vary from bake to bake.
  std::filesystem::remove_all(CacheFolder());
  EXPECT_TRUE(bake("{noise: 900}") == first);
}

TEST_F(SoundsTest, EffectsAreLevelledAndLoopsHaveTheirLengthAndNoDip) {
  const Pack pack = BakeFiles({{"a.yaml", R"(sounds:
    thin: {noise: 900, q: 30, time: 1, shape: hold}
    thick: {tone: 440, wave: square, time: 1, repeat: 8, every: 0}
    steady: {noise: 3000, time: 2, shape: swell, loop: 1}
    higher: {use: steady, pitch: 12})"}});
  // A thin band of noise and eight square waves at once are levelled to within a tenth of each
  // other.
  EXPECT_NEAR(Loudness(Decode(Ogg(pack, "sounds/thin"))) / Loudness(Decode(Ogg(pack, "sounds/thick"))), 1,
              0.1);

  const Samples loop = Decode(Ogg(pack, "sounds/steady"));
  // The sound is made 2 seconds long, but loop: 1 sets the length of the clip. The windows below
  // rely on it.
  ASSERT_EQ(loop.size(), SampleCount(1));
  const auto loudnessAt = [&](int start) {
    return Loudness({loop.begin() + start, loop.begin() + start + 1000});
  };
  // The first and last thousand samples are held against the middle. A swell that was merely cut
  // would be quieter at its ends and be heard as a dip on each round.
  for (const int start : {0, kSampleRate - 1000})
    EXPECT_NEAR(loudnessAt(start) / loudnessAt(kSampleRate / 2), 1, 0.3);
  // Twelve semitones up is double the speed, so the loop lasts half as long.
  EXPECT_EQ(Decode(Ogg(pack, "sounds/higher")).size(), SampleCount(0.5));
}

TEST_F(SoundsTest, ATuneLastsExactlyItsBarsAndItsLastNoteRingsOverItsStart) {
  const Pack pack = BakeFiles({{"m/a.yaml", "sounds: {rests: {tune: rests}, rings: {tune: rings}}"},
                               {"m/rests.abc", std::string(kTuneHeader) + "|: CDEF | G z3 :|\n"},
                               {"m/rings.abc", std::string(kTuneHeader) + "z4 | z3 c |\n"}});
  // Two bars played twice are 4 bars of 2 seconds. The rests at the end count in full.
  EXPECT_FLOAT_EQ(OggDecoder(Ogg(pack, "sounds/rests")).Seconds(), 8);
  Samples start = Decode(Ogg(pack, "sounds/rings"));
  // This tune opens with a bar of rest and has its one note on the very last beat, so whatever
  // sounds in the first thousand samples is that note ringing on over the seam.
  start.resize(1000);
  EXPECT_GT(Peak(start), 0.005);
}

TEST_F(SoundsTest, AMistakeNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"x: {tone: 440, q: 2}", "a.yaml:3: 'q' has no meaning"},
      {"x: {time: 1, tone: 440}", "a.yaml:3: a layer begins with"},
      {"x: {tone: 0}", "a.yaml:3: expected a number from"},
      {"x:\n    - {tone: 440}\n    - {harp: C4 H4}", "a.yaml:5: no note or drum is called 'H4'"},
      {"x: [{tone: 440, loop: 1}]", "a.yaml:3: 'loop' has no meaning"},
      {"x: {use: y}", "a.yaml:3: no effect is called 'y'"},
      {"x: {use: x}", "a.yaml:3: the sound 'x' uses itself"},
      {"x: {harp: '-'}", "a.yaml:3: the sound, or one of its layers, is silent"},
      {"x: {en: Hi}", "a.yaml:3:"},
      {"taken: {tone: 440}", "b.yaml:1: the sound 'taken' is already declared at a.yaml:3"},
      {"x: {tune: none}", "a.yaml:3: there is no file 'none.abc'"},
      {"x: {tune: short_bar}", "short_bar.abc:8:"},
  };
  for (const auto& [sound, error] : cases) {
    EXPECT_THAT(ErrorOf({{"a.yaml", std::string("\nsounds:\n  ") + sound},
                         {"b.yaml", "sounds: {taken: {tone: 440}}"},
                         {"short_bar.abc", std::string(kTuneHeader) + "CDEF | CDEF |\nCDE | CDEF |\n"}}),
                HasSubstr(error));
  }
}

TEST(TownSounds, NoRowIsSilentOrClippedOrEndsOnAStep) {
  const Pack pack(KIRU_PACK);
  const Data rows = Table(pack, "kiruAudio");
  // With no rows the loop would pass without testing a thing.
  ASSERT_FALSE(rows.Entries().empty());
  for (const auto& [id, row] : rows.Entries()) {
    SCOPED_TRACE(row.At("audioPath").Text());
    const std::string ogg = Ogg(pack, row.At("audioPath").Text());
    const Samples samples = Decode(ogg);
    EXPECT_GT(Loudness(samples), FromDecibels(-45));
    EXPECT_LT(Peak(samples), FromDecibels(-1));

    // Whether it loops or has silence round it, going from its end to its start is no bigger a step than it
    // takes anyway in its last moment.
    const size_t channels = OggDecoder(ogg).Channels();
    // The index of the last frame's first channel. Steps are taken from one frame to the next, so
    // that a sample is compared with its own channel.
    const size_t last = samples.size() - channels;
    float usualStep = 0;
    for (size_t i = last - 200; i < last; ++i)
      usualStep = std::max(usualStep, std::abs(samples[i] - samples[i + channels]));
    // The small allowance is for clips that end in near silence, where the usual step is close to
    // nothing.
    EXPECT_LT(std::abs(samples[0] - samples[last]), usualStep + 0.03f);
  }
}

}  // namespace
}  // namespace kiru::bake
