#pragma once

#include <functional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/path.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

// Changes over game time:
//
//   TweenLocalRotation(lid, -100, 0.5f).SetEase(Ease::OutCubic).OnComplete([this] { ifMoving = false; });
//
// A tween first moves in the frame's tween step, never inside the call that makes it, and reads its start
// value when its delay ends. Tweens run in the order of their making, on inactive nodes too, and end silently
// with their target. Making one for an empty handle throws.
namespace kiru {

class Node;
class Tintable;
class Tweener;

enum class LoopType {
  Restart,
  Yoyo,         // back and forth; each way counts as one pass
  Incremental,  // each pass goes on from where the last one ended
};

// A handle: letting go of it leaves the tween running. It reads as false once the tween has ended, and every
// call on such a handle does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<Tweener> tweener) : tweener_(tweener) {}

  explicit operator bool() const { return static_cast<bool>(tweener_); }
  // As with Ref, an ended tween equals nothing. It has ended by the time its OnComplete runs.
  bool operator==(const Tween&) const = default;

  // OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
  // The end value is an amount to add. Relative tweens of one property add up.
  Tween SetRelative() const;
  // Ends silently with `owner` too: for callbacks that use something which the target may outlive.
  Tween SetOwner(Ref<Object> owner) const;

  // Each replaces the callback set before.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  // Ends it where it stands, with no callback.
  void Kill() const;
  // Ends it at its end value and runs its callbacks, inside the call. An endless tween is only killed.
  void Complete() const;

 protected:
  friend class Sequence;
  Ref<Tweener> tweener_;
};

// Tweens and callbacks on one time line. At one instant, what ends comes before what starts. The sequence
// takes over the tweens it is given, which must be new, finite and fully set up, and they end with it. It can
// loop (Restart only) and has no ease of its own.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything so far.
  Sequence Append(Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  Sequence Insert(float atSeconds, Tween tween) const;
  Sequence InsertCallback(float atSeconds, Action action) const;

 private:
  friend Sequence TweenSequence(Ref<Object> owner);
  explicit Sequence(Ref<Tweener> tweener) : Tween(tweener) {}
};

// Starts by itself, like any tween.
Sequence TweenSequence(Ref<Object> owner);

// --- Nodes. The one-axis forms leave the other axes to whoever else moves the node.

Tween TweenPosition(Ref<Node> node, Vec3 to, float seconds);
Tween TweenX(Ref<Node> node, float to, float seconds);
Tween TweenY(Ref<Node> node, float to, float seconds);
Tween TweenLocalPosition(Ref<Node> node, Vec3 to, float seconds);
Tween TweenLocalX(Ref<Node> node, float to, float seconds);
Tween TweenLocalY(Ref<Node> node, float to, float seconds);
// Degrees about z, by the shorter way. With SetRelative it turns by the whole amount, 360 or more included.
Tween TweenRotation(Ref<Node> node, float to, float seconds);
Tween TweenLocalRotation(Ref<Node> node, float to, float seconds);
Tween TweenScale(Ref<Node> node, Vec3 to, float seconds);
Tween TweenScale(Ref<Node> node, float to, float seconds);
Tween TweenScaleX(Ref<Node> node, float to, float seconds);
Tween TweenScaleY(Ref<Node> node, float to, float seconds);

// Throws the local position out by `punch` and lets it swing back to rest. `vibrato` is swings a second;
// `elasticity`, from 0 to 1, is how far they may pass to the other side.
Tween TweenPunchPosition(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

struct Shake {
  float strength = 90;    // degrees
  int vibrato = 10;       // swings a second
  float randomness = 90;  // from 0, where all swings are alike, to 180
  bool fadeOut = true;
};
// Shakes the node about z and leaves it as it was.
Tween TweenShakeRotation(Ref<Node> node, float seconds, Shake shake = {});

struct PathOptions {
  PathType type = PathType::CatmullRom;
  // When above 0, the node's x axis points at the spot this fraction of the path ahead.
  float lookAhead = 0;
  // Given the index of each waypoint as it is reached; none is skipped.
  std::function<void(int)> onWaypoint = {};
};
// From where the node stands through the waypoints, at constant speed (before easing).
Tween TweenPath(Ref<Node> node, std::vector<Vec3> waypoints, float seconds, PathOptions options = {});
Tween TweenLocalPath(Ref<Node> node, std::vector<Vec3> waypoints, float seconds, PathOptions options = {});

// --- Sprites, armatures, UI graphics and canvas groups

Tween TweenColor(Ref<Tintable> target, Color to, float seconds);
Tween TweenAlpha(Ref<Tintable> target, float to, float seconds);

// --- Anything else

Tween TweenValue(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set);
Tween TweenValue(Ref<Object> owner, Color from, Color to, float seconds, std::function<void(Color)> set);
// Counts in whole numbers.
Tween TweenCount(Ref<Object> owner, int from, int to, float seconds, std::function<void(int)> set);
// For a float, Vec2, Vec3 or Color whose start value is to be read when the tween starts.
template <class T>
Tween TweenProperty(Ref<Object> owner, T to, float seconds, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set);

// Every tween made for this node, component or owner.
void KillTweens(Ref<Object> target);
void CompleteTweens(Ref<Object> target);

// For the engine, once a frame.
void UpdateTweens();

}  // namespace kiru
