/*
 * Builds the tweens of node properties, colours and free values. Each function packs the closures
 * that it needs into one of the tweeners here, and Make hands that to Tweener::Start. Show then
 * turns pass and phase into progress and writes the value. Relative property tweens and swings
 * write only the change since their last step, so they can share a property with other moves; the
 * rest write the value outright.
 */
#include "engine/anim/tweener.h"
#include "engine/core/random.h"
#include "engine/core/tintable.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

template <class T>
class PropertyTweener : public Tweener {
 public:
  PropertyTweener(ObjectId target, T to, float seconds, std::function<T()> get, std::function<void(T)> set)
      : Tweener(target, seconds), to_(to), get_(std::move(get)), set_(std::move(set)) {}

 protected:
  // The start value is read here and not in the constructor, so changes made in between count.
  void Begin() override { from_ = get_(); }

  void Show(int pass, double phase) override {
    const float progress = Progress(pass, phase);
    // With `to_` at 10, progress 0.3 and then 0.5 add 3 and then 2. The value is read afresh each
    // time, so changes from elsewhere are kept.
    if (relative_) return set_(get_() + to_ * (progress - std::exchange(added_, progress)));
    // The end is set exactly, with no rounding from the interpolation.
    set_(progress == 1 ? to_ : Lerp(from_, to_, progress));
  }

  T from_{};
  T to_;

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  float added_ = 0;  // how much of a relative change has been made
};

class AngleTweener final : public PropertyTweener<float> {
 public:
  using PropertyTweener::PropertyTweener;

 private:
  void Begin() override {
    PropertyTweener::Begin();
    // The target becomes the start plus the turn that DeltaDegrees gives, so the tween ends on
    // this sum and not on the number passed in. A relative target is a turn already.
    if (!relative_) to_ = from_ + DeltaDegrees(from_, to_);
  }
};

// A value that is kept nowhere but in the tween.
template <class T>
class ValueTweener final : public Tweener {
 public:
  ValueTweener(ObjectId owner, T from, T to, float seconds, std::function<void(T)> set)
      : Tweener(owner, seconds), from_(from), to_(to), set_(std::move(set)) {}

 private:
  void Show(int pass, double phase) override {
    const float progress = Progress(pass, phase);
    // From 5, a relative 3 ends at 8. `from_` and `to_` stay unchanged, so a repeated pass gives
    // the same values.
    const T to = relative_ ? from_ + to_ : to_;
    set_(progress == 1 ? to : Lerp(from_, to, progress));
  }

  T from_, to_;
  std::function<void(T)> set_;
};

// Swings from rest through a row of peaks and back to rest. It only adds, so other moves go on underneath.
class SwingTweener final : public Tweener {
 public:
  SwingTweener(ObjectId target, float seconds, std::vector<float> peaks, std::function<void(float)> add)
      : Tweener(target, seconds), peaks_(std::move(peaks)), add_(std::move(add)) {
    // Show eases each swing by itself, so the progress over the whole row starts out even.
    ease_ = Ease::Linear;
    // Peaks of 1 and -0.5 become 0, 1, -0.5, 0, which makes three swings.
    peaks_.insert(peaks_.begin(), 0);
    peaks_.push_back(0);
  }

 private:
  void Show(int pass, double phase) override {
    const size_t swings = peaks_.size() - 1;
    const float place = Clamp01(Progress(pass, phase)) * static_cast<float>(swings);
    // At progress 1 `place` equals the number of swings. The limit keeps `swing + 1` inside the
    // list and leaves the last swing at its end.
    const size_t swing = std::min(static_cast<size_t>(place), swings - 1);
    const float offset = Lerp(peaks_[swing], peaks_[swing + 1], Eased(Ease::InOutSine, place - swing));
    // The changes add up to the present offset. That is 0 at the end of the row, so apart from
    // rounding nothing of the swing remains.
    add_(offset - std::exchange(offset_, offset));
  }

  std::vector<float> peaks_;
  std::function<void(float)> add_;
  float offset_ = 0;
};

// Peaks on alternate sides; with `fadeOut` they shrink evenly from 1.
std::vector<float> Peaks(float seconds, int vibrato, bool fadeOut) {
  // Half a second at a vibrato of 10 gives 4 peaks, and with the return to rest 5 swings of a
  // tenth of a second. Fading out, the peaks are 1, -0.75, 0.5 and -0.25.
  const int count = std::max(1, static_cast<int>(seconds * static_cast<float>(vibrato)) - 1);
  std::vector<float> peaks;
  for (int i = 0; i < count; ++i) {
    const float size = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
    peaks.push_back(i % 2 == 0 ? size : -size);
  }
  return peaks;
}

template <class Kind, class... Args>
Tween Make(Args&&... args) {
  return Tween(Tweener::Start(std::make_unique<Kind>(std::forward<Args>(args)...)));
}

// A vector property of nodes. The closures below hold bare pointers, since a tween never outlives its target.
template <Vec3 (Node::*Get)() const, void (Node::*Set)(Vec3)>
struct NodeVector {
  static Tween Whole(Ref<Node> handle, Vec3 to, float seconds) {
    Node* node = handle.Get();
    return TweenProperty(
        handle, to, seconds, [node] { return (node->*Get)(); }, [node](Vec3 value) { (node->*Set)(value); });
  }

  static Tween Axis(Ref<Node> handle, int axis, float to, float seconds) {
    Node* node = handle.Get();
    // Reads the whole vector at each step and replaces one axis, so that tweens of X and Y can run
    // on one node together.
    const auto set = [node, axis](float value) {
      Vec3 vector = (node->*Get)();
      vector[axis] = value;
      (node->*Set)(vector);
    };
    return TweenProperty(
        handle, to, seconds, [node, axis] { return (node->*Get)()[axis]; }, set);
  }
};
using Position = NodeVector<&Node::Position, &Node::SetPosition>;
using LocalPosition = NodeVector<&Node::LocalPosition, &Node::SetLocalPosition>;
using Scale = NodeVector<&Node::LocalScale, &Node::SetLocalScale>;

}  // namespace

// `type_identity_t` keeps the closures out of the deduction: T comes from `to` alone, and lambdas
// can then convert to std::function.
template <class T>
Tween TweenProperty(Ref<Object> owner, T to, float seconds, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set) {
  return Make<PropertyTweener<T>>(owner.Id(), to, seconds, std::move(get), std::move(set));
}
// The template's body is in this file, so a further type that other files use needs a line here
// too.
template Tween TweenProperty(Ref<Object>, float, float, std::function<float()>, std::function<void(float)>);
template Tween TweenProperty(Ref<Object>, Vec2, float, std::function<Vec2()>, std::function<void(Vec2)>);
template Tween TweenProperty(Ref<Object>, Vec3, float, std::function<Vec3()>, std::function<void(Vec3)>);
template Tween TweenProperty(Ref<Object>, Color, float, std::function<Color()>, std::function<void(Color)>);

Tween TweenPosition(Ref<Node> node, Vec3 to, float seconds) { return Position::Whole(node, to, seconds); }
Tween TweenX(Ref<Node> node, float to, float seconds) { return Position::Axis(node, kX, to, seconds); }
Tween TweenY(Ref<Node> node, float to, float seconds) { return Position::Axis(node, kY, to, seconds); }
Tween TweenLocalPosition(Ref<Node> node, Vec3 to, float seconds) {
  return LocalPosition::Whole(node, to, seconds);
}
Tween TweenLocalX(Ref<Node> node, float to, float seconds) {
  return LocalPosition::Axis(node, kX, to, seconds);
}
Tween TweenLocalY(Ref<Node> node, float to, float seconds) {
  return LocalPosition::Axis(node, kY, to, seconds);
}
Tween TweenScale(Ref<Node> node, Vec3 to, float seconds) { return Scale::Whole(node, to, seconds); }
// One number scales all three axes alike, Z included.
Tween TweenScale(Ref<Node> node, float to, float seconds) { return Scale::Whole(node, Vec3(to), seconds); }
Tween TweenScaleX(Ref<Node> node, float to, float seconds) { return Scale::Axis(node, kX, to, seconds); }
Tween TweenScaleY(Ref<Node> node, float to, float seconds) { return Scale::Axis(node, kY, to, seconds); }

Tween TweenRotation(Ref<Node> node, float to, float seconds) {
  return Make<AngleTweener>(
      node.Id(), to, seconds, [node] { return node->Rotation(); },
      [node](float angle) { node->SetRotation(angle); });
}

Tween TweenLocalRotation(Ref<Node> node, float to, float seconds) {
  return Make<AngleTweener>(
      node.Id(), to, seconds, [node] { return node->LocalRotation(); },
      [node](float angle) { node->SetLocalRotation(angle); });
}

Tween TweenPunchPosition(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  std::vector<float> peaks = Peaks(seconds, vibrato, true);
  // Elasticity acts on the swings to the opposite side only. At 0.5 the peaks 1, -0.75, 0.5, -0.25
  // become 1, -0.375, 0.5, -0.125; at 0 the node does not go past its rest.
  for (float& peak : peaks) peak *= peak < 0 ? Clamp01(elasticity) : 1;
  return Make<SwingTweener>(node.Id(), seconds, std::move(peaks), [node, punch](float change) {
    node->SetLocalPosition(node->LocalPosition() + punch * change);
  });
}

Tween TweenShakeRotation(Ref<Node> node, float seconds, Shake shake) {
  std::vector<float> peaks = Peaks(seconds, shake.vibrato, shake.fadeOut);
  // Each peak loses a random share of its strength: none at a randomness of 0, and up to all of it
  // from 180. The dice are rolled here, once, so repeated passes swing alike.
  for (float& peak : peaks)
    peak *= shake.strength * (1 - Random().Range(0.f, Clamp01(shake.randomness / 180)));
  return Make<SwingTweener>(node.Id(), seconds, std::move(peaks),
                            [node](float change) { node->SetLocalRotation(node->LocalRotation() + change); });
}

Tween TweenColor(Ref<Tintable> target, Color to, float seconds) {
  return Make<PropertyTweener<Color>>(
      target.Id(), to, seconds, [target] { return target->GetColor(); },
      [target](Color color) { target->SetColor(color); });
}

Tween TweenAlpha(Ref<Tintable> target, float to, float seconds) {
  return Make<PropertyTweener<float>>(
      target.Id(), to, seconds, [target] { return target->GetColor().a; },
      [target](float alpha) { target->SetAlpha(alpha); });
}

Tween TweenValue(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Make<ValueTweener<float>>(owner.Id(), from, to, seconds, std::move(set));
}

Tween TweenValue(Ref<Object> owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
  return Make<ValueTweener<Color>>(owner.Id(), from, to, seconds, std::move(set));
}

Tween TweenCount(Ref<Object> owner, int from, int to, float seconds, std::function<void(int)> set) {
  // Rounds to the nearest whole number: counting from 0 to 3, the 3 shows from 2.5 on, where
  // cutting off the fraction would hold it back until the very end.
  return TweenValue(owner, static_cast<float>(from), static_cast<float>(to), seconds,
                    [set = std::move(set)](float value) { set(static_cast<int>(std::lround(value))); });
}

}  // namespace kiru
