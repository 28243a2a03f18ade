/*
 * Poses and draws a jointed figure. Loading compiles bones and animations into one rig, whose bone
 * indices also index `joints_` and `poses_`. Starting or advancing a play moves the playhead;
 * TakePose then rebuilds the poses, and PlaceJoints turns them into a transform and a colour for
 * each joint. Drawing and bounds work from these results. Bone and Slot handles write into the
 * same arrays, and what they set is kept in the joints, which outlast any one animation.
 */
#include "engine/anim/armature.h"

#include "engine/anim/rig.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

ActiveList<Armature>& Running() { return Global<ActiveList<Armature>>(); }

// Turns about `origin` and stretches, but does not thicken, so that the point `from` away lands on `to`.
Affine Reaching(Vec2 origin, Vec2 from, Vec2 to) {
  const auto across = [](Vec2 along) { return Normalized(Vec2(-along.y, along.x)); };
  const Vec2 reach = to - origin;
  // The inverse takes `from` to one unit along x, and the left factor takes that unit to `reach`.
  // With `from` (2, 0), `origin` (0, 0) and `to` (0, 4), the result is a quarter turn that doubles
  // lengths along the bone and leaves its width as it was.
  return Affine(reach, across(reach), origin) * Affine(from, across(from), Vec2(0)).Inverse();
}

const Rig::Display* DisplayOf(const Rig::Bone& bone, int index) {
  // Any index out of range, negative ones included, gives null, which the callers take as showing
  // nothing.
  return index >= 0 && index < std::ssize(bone.displays) ? &bone.displays[static_cast<size_t>(index)]
                                                         : nullptr;
}

}  // namespace

Vec2 Bone::Position() const { return armature_->joints_[index_].toArmature.origin; }

float Bone::Rotation() const {
  // The x axis already holds the turns of all the bones above, and of any aim.
  const Vec2 axis = armature_->joints_[index_].toArmature.x;
  return Degrees(std::atan2(axis.y, axis.x));
}

Vec3 Bone::WorldPosition() const { return armature_->GetNode().ToWorld({Position(), 0}); }

void Bone::SetPosition(Vec2 position) const {
  armature_->joints_[index_].pin = position;
  // The poses stay as they are; only the joints are placed again, so a pin also shows while
  // nothing plays.
  armature_->PlaceJoints();
}

void Bone::SetWorldPosition(Vec3 position) const { SetPosition(armature_->GetNode().ToLocal(position)); }

int Slot::DisplayIndex() const { return armature_->poses_[index_].Picture(); }

void Slot::SetDisplayIndex(int index) const {
  // The rest display feeds every later TakePose, while the pose entry below makes the change show
  // now, without waiting for an update.
  armature_->joints_[index_].restDisplay = index;
  armature_->poses_[index_][Channel::Picture] = static_cast<float>(index);
}

std::string_view Slot::DisplayName() const {
  const Rig::Display* display = DisplayOf(armature_->GetRig().bones[index_], DisplayIndex());
  return display ? display->name : std::string_view();
}

bool Slot::ShowDisplay(std::string_view name) const {
  const std::optional<int> index = armature_->GetRig().bones[index_].FindDisplay(name);
  if (index) SetDisplayIndex(*index);
  return index.has_value();
}

Rect Slot::WorldBounds() const {
  const Rig::Display* display = DisplayOf(armature_->GetRig().bones[index_], DisplayIndex());
  if (!display) return {};
  const Rect local = armature_->PictureTransform(index_, display->offset).Bounds(display->sprite->Bounds());
  return local.Transformed(armature_->GetNode().WorldMatrix());
}

void Armature::Describe(Fields& fields) {
  fields("bones", rig_);
  fields("animations", animations_);
  fields("play", play_);
  fields("timeScale", timeScale_);
  fields("color", color_);
  Renderer::Describe(fields);
}

void Armature::OnFieldsRead() {
  // The rig must be set first: HasAnimation and MakeJoints go through GetRig, which does not check
  // for null.
  rig_.value = std::make_shared<Rig>(Rig::Read(rig_.Take(), animations_.Take()));
  if (!play_.empty() && !HasAnimation(play_)) Fail("there is no animation '{}' to play", play_);
  MakeJoints();
}

void Armature::SetUp() {
  Renderer::SetUp();
  // Without fields there is no rig yet. An empty one lets GetRig be used from here on; LocalBounds
  // has its own check for earlier calls.
  if (!rig_.value) rig_.value = std::make_shared<Rig>();
  MakeJoints();
  // With nothing to play this returns false and leaves the pose that MakeJoints took.
  Start(play_, kAsAuthored, {}, 0);
}

void Armature::OnEnable() {
  Renderer::OnEnable();
  Running().Add(*this, updateSlot_);
}

void Armature::OnDisable() {
  Renderer::OnDisable();
  Running().Remove(updateSlot_);
}

void Armature::Play(std::string_view animation, int count) { Start(animation, count, {}, {}); }
void Armature::FadeIn(std::string_view animation, int count, float seconds) {
  Start(animation, count, {}, seconds);
}

void Armature::GoToAndPlay(std::string_view animation, float atSeconds, int count) {
  Start(animation, count, atSeconds, 0);
}

void Armature::GoToAndStop(std::string_view animation, float atSeconds) {
  // An unknown name must not stop what is playing now.
  if (Start(animation, 1, atSeconds, 0)) Stop();
}

void Armature::Stop() {
  playing_ = false;
  playhead_.Interrupt();
}

bool Armature::HasAnimation(std::string_view animation) const { return FindClip(GetRig().clips, animation); }

const std::string& Armature::LastAnimationName() const {
  // The function returns a reference, so the empty name has to outlive the call.
  static const std::string kNone;
  return playhead_.GetClip() ? playhead_.GetClip()->name : kNone;
}

Bone Armature::FindBone(std::string_view name) {
  const std::optional<size_t> index = GetRig().FindBone(name);
  return index ? Bone(this, *index) : Bone();
}

Slot Armature::FindSlot(std::string_view name) {
  const std::optional<size_t> index = GetRig().FindBone(name);
  return index ? Slot(this, *index) : Slot();
}

bool Armature::Start(std::string_view animation, int count, std::optional<float> atSeconds,
                     std::optional<float> fadeSeconds) {
  const Clip* clip = FindClip(GetRig().clips, animation);
  // Leaving before anything is touched is what makes a call with an unknown name do nothing.
  if (!clip) return false;
  if (count < 0) count = clip->loop ? kEndless : 1;
  // An endless count is 0 and is treated as one pass here. A clip of 2 seconds played 3 times ends
  // at 6, so a start at 7 is pulled back to 6; played endlessly, it ends at 2, where backward play
  // begins.
  const double end = double{clip->seconds} * std::max(count, 1);
  playhead_.Start(*clip, count,
                  atSeconds        ? std::clamp<double>(*atSeconds, 0, end)
                  : timeScale_ < 0 ? end
                                   : 0);
  // This has to come before TakePose, while `poses_` still holds the old pose to blend from.
  // Without a given fade the clip's own applies, and 0 changes over at once.
  playhead_.FadeFrom(poses_, fadeSeconds.value_or(clip->fade));
  playing_ = true;
  TakePose();
  return true;
}

void Armature::Update(float delta) {
  if (!playing_) return;
  const bool undisturbed =
      playhead_.Advance(delta * timeScale_, [this](const std::string& event) { OnFrameEvent.Raise(event); });
  // A listener may have destroyed the armature or disturbed the play during Advance. Nothing more
  // is done then, so a play cut short in this way raises no OnComplete.
  if (!undisturbed || !IsAlive()) return;
  TakePose();
  if (!playhead_.IsAtEnd()) return;
  // Cleared before the signal, so that a listener that plays again is not stopped by this line
  // afterwards.
  playing_ = false;
  OnComplete.Raise(LastAnimationName());
}

void Armature::UpdateAll() {
  const float delta = Time().Delta();
  Running().ForEach([delta](Armature& armature) { Guarded("armature", [&] { armature.Update(delta); }); });
}

void Armature::MakeJoints() {
  joints_.resize(GetRig().bones.size());
  // Only the displays go back to what the rig shows at first; pins on joints that exist already
  // survive the resize.
  for (size_t i = 0; i < joints_.size(); ++i) joints_[i].restDisplay = GetRig().bones[i].shown;
  TakePose();
}

void Armature::TakePose() {
  // Every pose starts from the default and the rest display, so what the clip does not key returns
  // to rest instead of keeping an old value.
  poses_.assign(joints_.size(), {});
  for (size_t i = 0; i < joints_.size(); ++i)
    poses_[i][Channel::Picture] = static_cast<float>(joints_[i].restDisplay);
  playhead_.Apply(poses_);
  PlaceJoints();
}

void Armature::PlaceJoints() {
  // The order must bring a bone's parent, and the bone it aims at, before the bone itself, because
  // JointTransform reads their transforms from this same pass.
  for (const size_t index : GetRig().poseOrder) {
    joints_[index].toArmature = JointTransform(index);
    // Bone 0 is the root and has no parent to read. Tints multiply on the way down.
    const Color inherited = index == 0 ? Color{} : joints_[GetRig().bones[index].parent].color;
    joints_[index].color = inherited * poses_[index].Tint();
  }
}

Affine Armature::JointTransform(size_t index) const {
  const std::vector<Rig::Bone>& bones = GetRig().bones;
  const Rig::Bone& bone = bones[index];
  const Pose& pose = poses_[index];
  Affine transform = Affine::From(bone.pivot + pose.Position(), pose[Channel::Rotation], pose.Scale());
  if (index != 0) {
    // Pivots are all given in one common space, so the parent's is taken off to get the step
    // between the two. With pivots (10, 0) and (14, 0) that step is (4, 0); if a root parent makes
    // a quarter turn anticlockwise, the child lands at (10, 4).
    transform.origin -= bones[bone.parent].pivot;
    transform = joints_[bone.parent].toArmature * transform;
  }
  // A pin is in the armature's space, so it replaces the position only after the parent's
  // transform. Turn and scale stay.
  transform.origin = joints_[index].pin.value_or(transform.origin);
  if (!bone.aim) return transform;
  // An aimed bone keeps only its origin from the steps above. Its turn and stretch come from the
  // line between the two pivots, laid onto the line to where the target is now.
  return Reaching(transform.origin, bones[*bone.aim].pivot - bone.pivot,
                  joints_[*bone.aim].toArmature.origin);
}

// Visits what shows, from back to front, with its transform and colour within the armature.
template <class Visit>
void Armature::ForEachPicture(Visit visit) const {
  for (const size_t index : GetRig().drawOrder) {
    const Rig::Bone& bone = GetRig().bones[index];
    const Rig::Display* display = DisplayOf(bone, poses_[index].Picture());
    if (!display) continue;
    visit(*display->sprite, PictureTransform(index, display->offset), joints_[index].color);
  }
}

Affine Armature::PictureTransform(size_t index, Vec2 offset) const {
  Affine transform = joints_[index].toArmature;
  // The offset turns and scales with the joint: (3, 0) on a joint at (10, 0) with a quarter turn
  // puts the picture at (10, 3).
  transform.origin = transform * offset;
  return transform;
}

Rect Armature::LocalBounds() const {
  Rect bounds{};
  if (!rig_.value) return bounds;
  ForEachPicture([&](const Sprite& sprite, const Affine& transform, Color) {
    bounds = bounds.Union(transform.Bounds(sprite.Bounds()));
  });
  return bounds;
}

Rect Armature::WorldBounds() const { return LocalBounds().Transformed(GetNode().WorldMatrix()); }

void Armature::Draw(Painter& painter) {
  const Affine toWorld = GetNode().WorldMatrix();
  ForEachPicture([&](const Sprite& sprite, const Affine& transform, Color color) {
    // The figure's own colour joins only here, so changing it needs no new pose.
    painter.DrawSprite(sprite, toWorld * transform, color * color_);
  });
}

}  // namespace kiru
