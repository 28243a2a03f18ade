#pragma once

#include <cstddef>
#include <vector>

namespace kiru::bake {

inline constexpr int kSampleRate = 44100;

// One channel of sound at kSampleRate; full scale is 1.
using Samples = std::vector<float>;

std::size_t SampleCount(double seconds);
float FromDecibels(float decibels);
float FromSemitones(float semitones);

float Peak(const Samples& samples);

// How loud the loudest moment seems: its root mean square, with the bass that a tablet cannot play left out.
float Loudness(const Samples& samples);

void Amplify(Samples& samples, float factor);

// Adds `part` from sample `offset` on; `mix` grows to hold it.
void MixInto(Samples& mix, const Samples& part, std::size_t offset = 0, float factor = 1);

// Plays the sound faster or slower, like a tape: pitch and length change together.
Samples Transpose(const Samples& samples, float semitones);

// Cuts off both ends whatever lies that far below the peak.
void Trim(Samples& samples, float decibels = 48);

// Brings both ends to zero, so that starting and ending do not click.
void FadeEnds(Samples& samples);

// Lays whatever rings on after `length` over the beginning, so that the sound runs round with no seam.
void FoldIntoLoop(Samples& samples, std::size_t length);

// Adds the echoes of a small hall; `amount` runs from 0 to 1.
void AddRoom(Samples& samples, float amount);

}  // namespace kiru::bake
