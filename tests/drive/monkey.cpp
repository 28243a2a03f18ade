/*
 * Plays at random by giving each finger its own stroke and moving all the strokes on once a frame.
 * PlayFrame either sits out an interruption or lets each finger continue or perhaps press, and
 * then steps the app once. The choices are drawn from one seeded source. PlayLikeAMonkey ends with
 * LetGo however the play stopped, so that no stroke outlives it.
 */
#include "drive/monkey.h"

#include <array>

#include "app/app.h"
#include "drive/target.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_handler.h"

namespace kiru {
namespace {

// Each idle finger's chance in a frame of coming down: mostly one or two are at work, sometimes the whole
// hand.
constexpr std::array kPressChance{0.15f, 0.02f, 0.006f, 0.003f, 0.002f};
constexpr float kWholeHandChance = 0.002f;
constexpr float kAimedShare = 0.85f;
constexpr float kTapShare = 0.45f;
constexpr int kLongestTapFrames = 10;
constexpr int kLongestStrokeFrames = 70;
// After a stroke the finger may go on to somewhere else instead of lifting.
constexpr float kCarryOnChance = 0.2f;
constexpr float kInterruptionChance = 0.0005f;
constexpr int kLongestInterruptionFrames = 30;
// A lifted finger that has yet to be seen takes a frame each to begin, move and end.
constexpr int kFramesToLetGo = 3;

bool CanBeTouched(const Node& node) {
  const Ref<Collider> collider = node.Get<Collider>();
  return (collider && collider->IsEnabled()) || node.Get<PointerHandler>();
}

class Monkey {
 public:
  Monkey(App& app, std::uint64_t seed) : app_(app), dice_(seed) {}

  void PlayFrame() {
    if (framesAway_ > 0) {
      // Focus comes back on the last frame away, and the fingers may press again from the next.
      if (--framesAway_ == 0) app_.SetFocus(true);
    } else if (Chance(kInterruptionChance)) {
      framesAway_ = dice_.Range(1, kLongestInterruptionFrames);
      app_.SetFocus(false);
      // The strokes are forgotten with no lift sent, so each finger is idle when focus returns.
      strokes_ = {};
    } else {
      // Drawn once a frame for all the fingers, so that the idle ones come down together.
      const bool wholeHand = Chance(kWholeHandChance);
      for (size_t finger = 0; finger < strokes_.size(); ++finger) {
        if (strokes_[finger]) {
          Continue(finger);
        } else if (wholeHand || Chance(kPressChance[finger])) {
          Press(finger);
        }
      }
    }
    app_.Step();
  }

  void LetGo() {
    // The play may have ended in the middle of an interruption.
    app_.SetFocus(true);
    for (size_t finger = 0; finger < strokes_.size(); ++finger) {
      if (strokes_[finger]) Lift(finger);
    }
    for (int i = 0; i < kFramesToLetGo; ++i) app_.Step();
  }

 private:
  struct Stroke {
    Vec2 position;
    Vec2 goal;
    int framesLeft;
  };

  // Clear of the fingers that a script holds down.
  static std::int64_t KeyOf(size_t finger) { return std::int64_t{1} << 32 | finger; }

  bool Chance(float chance) { return dice_.Value() < chance; }

  Vec2 PickPoint() {
    std::vector<Ref<Node>> things;
    if (Chance(kAimedShare)) {
      ForEachActiveNode([&](Node& node) {
        if (CanBeTouched(node)) things.emplace_back(node);
      });
    }
    // Tries the things in random order. One that cannot be aimed at is swapped to the back and
    // dropped, so the loop ends, and a random point of the screen serves when none is left.
    while (!things.empty()) {
      std::swap(things[dice_.Range(0, static_cast<int>(things.size()))], things.back());
      if (const std::optional<Pixel> pixel = AimAt(*things.back())) return pixel->ToScreen();
      things.pop_back();
    }
    return Screen().Size() * Vec2{dice_.Value(), dice_.Value()};
  }

  // A braced list is evaluated from left to right, so the dice are drawn in a fixed order.
  Stroke StrokeFrom(Vec2 position) { return {position, PickPoint(), dice_.Range(2, kLongestStrokeFrames)}; }

  void Press(size_t finger) {
    const Vec2 point = PickPoint();
    // A tap is a stroke whose goal is where it starts, so its moves go nowhere.
    strokes_[finger] =
        Chance(kTapShare) ? Stroke{point, point, dice_.Range(0, kLongestTapFrames)} : StrokeFrom(point);
    Global<Input>().FingerDown(KeyOf(finger), point);
  }

  void Continue(size_t finger) {
    Stroke& stroke = *strokes_[finger];
    if (stroke.framesLeft > 0) {
      // Dividing by the frames left gives even steps that end on the goal. From 0 to 90 in 3
      // frames it goes 1/3 of the way to 30, 1/2 of the rest to 60, then all of it to 90.
      stroke.position = Lerp(stroke.position, stroke.goal, 1.0f / stroke.framesLeft--);
      Global<Input>().FingerMove(KeyOf(finger), stroke.position);
    } else if (Chance(kCarryOnChance)) {
      stroke = StrokeFrom(stroke.position);
    } else {
      Lift(finger);
    }
  }

  void Lift(size_t finger) {
    strokes_[finger].reset();
    Global<Input>().FingerUp(KeyOf(finger));
  }

  App& app_;
  RandomSource dice_;
  // An empty slot is a finger that is up.
  std::array<std::optional<Stroke>, kPressChance.size()> strokes_;
  int framesAway_ = 0;
};

}  // namespace

void PlayLikeAMonkey(App& app, int frames, std::uint64_t seed, const std::function<bool()>& watch) {
  Monkey monkey(app, seed);
  for (int i = 0; i < frames; ++i) {
    monkey.PlayFrame();
    // Stopping early still goes through LetGo.
    if (watch && watch()) break;
  }
  monkey.LetGo();
}

}  // namespace kiru
