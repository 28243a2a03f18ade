#include "bake/sound/speech.h"

#include <fmt/format.h>

#include <cmath>

#include "bake/sound/programs.h"

namespace kiru::bake {
namespace {

// Both voices are set brighter, livelier and slower than they come, as one speaks to a child.
constexpr int kEnglishMeanHertz = 205;
constexpr int kEnglishSpreadHertz = 32;
constexpr float kEnglishStretch = 1.08f;
constexpr float kChineseWordsAMinute = 150;
constexpr const char* kChineseVoice = "cmn-latn-pinyin+f3";
constexpr float kBreathDecibels = 38;  // Below the peak: the pauses round a line are not quite silent.

void RecordEnglish(const std::string& textFile, float pace, const std::string& wavFile) {
  RunProgram({"flite", "-voice", "slt",                                               //
              "--setf", fmt::format("int_f0_target_mean={}", kEnglishMeanHertz),      //
              "--setf", fmt::format("int_f0_target_stddev={}", kEnglishSpreadHertz),  //
              "--setf", fmt::format("duration_stretch={}", kEnglishStretch / pace),   //
              "-f", textFile, "-o", wavFile});
}

void RecordChinese(const std::string& textFile, float pace, const std::string& wavFile) {
  const std::string speed = std::to_string(std::lround(kChineseWordsAMinute * pace));
  RunProgram(
      {"espeak-ng", "-v", kChineseVoice, "-b", "1", "-a", "70", "-s", speed, "-f", textFile, "-w", wavFile});
}

}  // namespace

Samples Speak(const Speech& speech) {
  const ScratchFolder scratch;
  const std::string textFile = scratch.Write("line.txt", speech.text + "\n");
  const std::string wavFile = scratch.Path("line.wav");

  // Spoken slowly and played fast, the voice comes out small without any stretching artefacts.
  const float speedUp = FromSemitones(speech.voice);
  const auto record = speech.language == Language::Chinese ? RecordChinese : RecordEnglish;
  record(textFile, speech.pace / speedUp, wavFile);
  RunProgram({"sox", "-R", wavFile, "-t", "f32", "-c", "1", scratch.Path("line.raw"),  //
              "gain", "-6", "highpass", "90", "speed", fmt::format("{}", speedUp), "rate",
              std::to_string(kSampleRate)});

  Samples samples = scratch.ReadSamples("line.raw");
  Trim(samples, kBreathDecibels);
  FadeEnds(samples);
  return samples;
}

}  // namespace kiru::bake
