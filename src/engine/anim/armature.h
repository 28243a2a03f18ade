#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/authored.h"
#include "engine/anim/playhead.h"
#include "engine/core/active_list.h"
#include "engine/core/signal.h"
#include "engine/core/tintable.h"
#include "engine/render/affine.h"
#include "engine/render/renderer.h"

namespace kiru {

class Armature;
struct Rig;

// A handle to one joint of an armature. Like a Ref it can be empty, and using it then throws.
class Bone {
 public:
  Bone() = default;
  explicit operator bool() const { return static_cast<bool>(armature_); }

  // In the space of the armature's node.
  Vec2 Position() const;
  // Degrees anticlockwise in that space, within (-180, 180]; 0 in the pose that was drawn.
  float Rotation() const;
  Vec3 WorldPosition() const;

  // Both pin the bone there for good, whatever is played. The bones below it follow at once.
  void SetPosition(Vec2 position) const;
  void SetWorldPosition(Vec3 position) const;

 private:
  friend class Armature;
  Bone(Ref<Armature> armature, size_t index) : armature_(armature), index_(index) {}

  Ref<Armature> armature_;
  size_t index_ = 0;
};

// A handle to what the bone of the same name shows: one of its displays, or nothing. A choice made here lasts
// through every animation that does not key this slot.
class Slot {
 public:
  static constexpr int kHidden = Pose::kNoPicture;

  Slot() = default;
  explicit operator bool() const { return static_cast<bool>(armature_); }

  int DisplayIndex() const;
  // An index that has no display shows nothing.
  void SetDisplayIndex(int index) const;
  // Empty while it shows nothing.
  std::string_view DisplayName() const;
  // False, and nothing changes, when the slot has no such display.
  bool ShowDisplay(std::string_view name) const;
  // The box in the world round what it shows in the present pose; empty while it shows nothing.
  Rect WorldBounds() const;

 private:
  friend class Armature;
  Slot(Ref<Armature> armature, size_t index) : armature_(armature), index_(index) {}

  Ref<Armature> armature_;
  size_t index_ = 0;
};

// A jointed figure: one renderer, with one sorting order and one colour. It is posed from the moment it is
// made, and advances while it is enabled on an active node, drawn or not. At other times it takes calls all
// the same and keeps its place. A call that names an unknown animation does nothing.
class Armature final : public Renderer, public Tintable {
 public:
  // Play counts, besides 1, 2, 3...
  static constexpr int kEndless = 0;
  static constexpr int kAsAuthored = -1;

  // From the start or, while the time scale is negative, from the end. Shows that pose inside the call.
  void Play(std::string_view animation, int count = kAsAuthored);
  // The same, blending over from the present pose.
  void FadeIn(std::string_view animation, int count = kAsAuthored, float seconds = 0.2f);
  void GoToAndPlay(std::string_view animation, float atSeconds, int count = kAsAuthored);
  void GoToAndStop(std::string_view animation, float atSeconds = 0);
  // Holds the pose. Nothing completes.
  void Stop();

  bool IsPlaying() const { return playing_; }
  bool HasAnimation(std::string_view animation) const;
  // The animation started last, also after its end or a stop; empty before the first.
  const std::string& LastAnimationName() const;

  // Lasts from one play to the next. Negative plays backwards.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // Empty when there is none.
  Bone FindBone(std::string_view name);
  Slot FindSlot(std::string_view name);

  // Raised once, with the animation's name, at the end of a finite play; never for one that was replaced or
  // stopped. A listener may play again.
  Signal<const std::string&> OnComplete;
  // Carries the name of each authored event. None is skipped, however fast the play.
  Signal<const std::string&> OnFrameEvent;

  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  Rect LocalBounds() const override;
  Rect WorldBounds() const override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

  // For the engine, once a frame.
  static void UpdateAll();

 private:
  friend class Bone;
  friend class Slot;

  struct Joint {
    Affine toArmature;
    Color color;
    int restDisplay = 0;
    std::optional<Vec2> pin;
  };

  void OnFieldsRead() override;
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;

  const Rig& GetRig() const { return *rig_.value; }
  // Without a time it starts at whichever end the time scale leads away from.
  bool Start(std::string_view animation, int count, std::optional<float> atSeconds,
             std::optional<float> fadeSeconds);
  void Update(float delta);
  void MakeJoints();
  void TakePose();
  void PlaceJoints();
  Affine JointTransform(size_t index) const;
  // Where the bone's picture lies in the armature's space, drawn at that offset from the joint.
  Affine PictureTransform(size_t index, Vec2 offset) const;
  template <class Visit>
  void ForEachPicture(Visit visit) const;

  Compiled<std::shared_ptr<const Rig>> rig_;
  Authored animations_;
  std::string play_;
  float timeScale_ = 1;
  Color color_;

  Playhead playhead_;
  bool playing_ = false;
  std::vector<Pose> poses_;
  std::vector<Joint> joints_;
  ListSlot updateSlot_;
};

}  // namespace kiru
