/*
 * Turns keys into a curve and samples it. Each factory fills the slopes, the eases or neither, and
 * At tells the kind of the curve by which list has entries. With neither, the keys are held as
 * steps.
 */
#include "engine/anim/curve.h"

#include "engine/core/math.h"

namespace kiru {
namespace {

// Keys that share a time count as level, which avoids a division by zero.
float SlopeBetween(Curve::Key a, Curve::Key b) {
  return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

// Level at a turning point, and otherwise the harmonic mean, which is never steep enough to overshoot.
float SlopeThrough(float before, float after) {
  // Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::Smooth(std::vector<Key> keys, bool looping) {
  Curve curve(std::move(keys));
  const std::vector<Key>& all = curve.keys_;
  const size_t last = all.size() - 1;
  curve.slopes_.resize(all.size());
  for (size_t i = 1; i < last; ++i) {
    curve.slopes_[i] = SlopeThrough(SlopeBetween(all[i - 1], all[i]), SlopeBetween(all[i], all[i + 1]));
  }
  if (looping && last > 0) {
    // The end slopes stay 0 unless the curve loops; then both ends take the same slope, so that
    // the seam has no kink.
    curve.slopes_[0] = curve.slopes_[last] =
        SlopeThrough(SlopeBetween(all[last - 1], all[last]), SlopeBetween(all[0], all[1]));
  }
  return curve;
}

Curve Curve::WithEases(std::vector<Key> keys, std::vector<Ease> eases) {
  Curve curve(std::move(keys));
  curve.eases_ = std::move(eases);
  return curve;
}

Curve Curve::Stepped(std::vector<Key> keys) { return Curve(std::move(keys)); }

float Curve::At(float time) const {
  // The first key strictly later than `time`. So `span` below is above 0, and of several keys at
  // one time the last wins.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  const size_t index = static_cast<size_t>(next - keys_.begin()) - 1;
  const Key from = keys_[index];
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  if (!eases_.empty()) return Lerp(from.value, next->value, Eased(eases_[index % eases_.size()], t));
  if (slopes_.empty()) return from.value;

  // Cubic Hermite.
  const float bend = span * t * (1 - t) * (slopes_[index] * (1 - t) - slopes_[index + 1] * t);
  return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace kiru
