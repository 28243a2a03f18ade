#pragma once

#include <string>
#include <variant>
#include <vector>

namespace kiru::bake {

// Values spread evenly over a layer's time; a single one is a constant.
using Curve = std::vector<float>;

// A regular waver: how many times a second, and how deep.
struct Waver {
  float rate = 0;
  float depth = 0;
};

enum class Wave { Sine, Triangle, Square, Saw, Bell, Wood };

// The course of a layer's loudness. `Drawn` follows Envelope::levels.
enum class Shape { Strike, Hold, Swell, Drawn };

struct Envelope {
  float seconds = 0.2f;
  Shape shape = Shape::Strike;
  Curve levels;
};

struct Tone {
  Curve hertz;
  Wave wave = Wave::Sine;
  Waver vibrato;  // Depth in semitones.
  Envelope envelope;
};

struct Noise {
  Curve hertz;  // The middle of the band that is heard.
  float q = 1;  // Higher is narrower: 1 hisses, 20 whistles.
  Envelope envelope;
};

// A phrase on one General MIDI instrument.
struct Notes {
  static constexpr int kDrums = -1;

  std::vector<std::vector<int>> steps;  // The keys struck at each step; none is a rest.
  int program = 0;                      // Counted from 0, or kDrums.
  float stepSeconds = 0.1f;
  float holdSeconds = 0.4f;
};

enum class Language { English, Chinese };

struct Speech {
  std::string text;
  Language language = Language::English;
  float voice = 0;  // Semitones up, at the same pace.
  float pace = 1;
};

struct Recipe;
using Mix = std::vector<Recipe>;

// Where a sound comes from and what is then done to it, in the order of the fields.
struct Recipe {
  std::variant<Mix, Tone, Noise, Notes, Speech> source;

  std::string vowels;  // The mouth that the source passes through, gliding from letter to letter.
  Curve lowpass;
  Waver tremolo;  // Depth from 0 to 1.
  float pitch = 0;

  int repeat = 1;
  float every = 0.1f;
  float rise = 0;  // Semitones from each repeat to the next.
  float fade = 0;  // Decibels likewise, downwards.
  float scatterSeconds = 0;
  float scatterSemitones = 0;

  float room = 0;
  float loopSeconds = 0;  // 0 for a sound that ends.

  float at = 0;    // When it enters the mix that holds it.
  float gain = 0;  // Decibels against the common level.
};

}  // namespace kiru::bake
