/*
 * Plays named clips on the animator's node and the nodes below it. Loading compiles the authored
 * states into shared clips and a list of animated nodes, and set-up makes one pose for each node,
 * so a track's target indexes both lists. Triggers and bools only leave a request in `pending_`,
 * which the next update takes up, while Play enters its state at once. After either, the nodes are
 * posed from rest, through the playhead, to what they show.
 */
#include "engine/anim/animator.h"

#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

ActiveList<Animator>& Running() { return Global<ActiveList<Animator>>(); }

// Makes an AnimatedNode for each path that the states name.
class NodeTargets final : public ClipTargets {
 public:
  NodeTargets(Node& root, ReadContext context, std::vector<AnimatedNode>& nodes)
      : root_(root), context_(context), nodes_(nodes) {}

  // Returns the node's place in `nodes_`, which the clip's tracks keep as their target. New nodes
  // go only to the end, so places given out earlier stay right, and a path named twice gets the
  // same place.
  size_t Target(std::string_view name, Channel channel, const Data& place) override {
    const std::string_view path = name == kRoot ? "" : name;
    const Ref<Node> node = root_.Find(path);
    if (!node) place.Fail("there is no node at '{}'", path);
    if (const std::string_view lack = AnimatedNode::Lack(*node, channel); !lack.empty()) {
      place.Fail("'{}' has {}", name, lack);
    }
    // Switching off its own node would stop the updates that could switch it on again.
    if (channel == Channel::Active && path.empty()) place.Fail("an animator cannot switch its own node off");

    auto found = std::ranges::find(nodes_, path, &AnimatedNode::Path);
    if (found == nodes_.end()) found = nodes_.emplace(found, std::string(path));
    found->AddChannel(channel);
    return static_cast<size_t>(found - nodes_.begin());
  }

  int Picture(size_t target, const Data& name) override {
    return nodes_[target].AddPicture(ReadAs<Ref<Sprite>>(name, context_));
  }

 private:
  Node& root_;
  ReadContext context_;
  std::vector<AnimatedNode>& nodes_;
};

}  // namespace

void Animator::Describe(Fields& fields) {
  fields("states", states_);
  fields("play", play_);
  fields("triggers", triggers_);
  fields("restart", restart_);
}

void Animator::OnLoaded() {
  const Authored::Source source = states_.Take();
  NodeTargets targets(GetNode(), source.Context(), states_.value.nodes);
  states_.value.clips = std::make_shared<std::vector<Clip>>(ReadClips(source.data, targets));

  // The state chosen here is also the one that SetBool goes back to on false.
  if (play_.empty() && !states_.value.clips->empty()) play_ = states_.value.clips->front().name;
  if (!play_.empty() && !FindState(play_)) Fail("there is no state '{}' to play", play_);
  for (const auto& [trigger, state] : triggers_) {
    if (!FindState(state)) Fail("the trigger '{}' leads to '{}', which is no state", trigger, state);
  }
}

void Animator::SetUp() {
  Component::SetUp();
  for (AnimatedNode& node : states_.value.nodes) {
    node.Bind(GetNode());
    poses_.push_back(node.Rest());
  }
  if (const Clip* first = FindState(play_)) Enter(*first, 0);
}

void Animator::OnEnable() {
  Running().Add(*this, slot_);
  if (const Clip* first = restart_ ? FindState(play_) : nullptr) Enter(*first, 0);
  PoseNodes();
}

void Animator::OnDisable() { Running().Remove(slot_); }

void Animator::SetTrigger(std::string_view trigger) {
  // A trigger without a mapping is taken as the name of a state.
  const std::string* mapped = triggers_.empty() ? nullptr : triggers_.Find(std::string(trigger));
  if (const Clip* state = FindState(mapped ? *mapped : trigger)) pending_ = state;
}

void Animator::SetBool(std::string_view name, bool value) {
  const Clip* state = FindState(name);
  // A waiting request counts before the current state. From idle, SetBool("run", true) and then
  // false in one frame leaves idle, the `play_` state, pending, not run.
  const Clip* headedFor = pending_ ? pending_ : playhead_.GetClip();
  if (state && value != (headedFor == state)) pending_ = value ? state : FindState(play_);
}

void Animator::Play(std::string_view name) {
  const Clip* state = FindState(name);
  if (!state) return;
  Enter(*state, state->fade);
  if (IsActiveAndEnabled()) PoseNodes();
}

const std::string& Animator::StateName() const {
  return playhead_.GetClip() ? playhead_.GetClip()->name : play_;
}

float Animator::NormalizedTime() const {
  const Clip* state = playhead_.GetClip();
  if (!state) return 0;
  // The summed time may round to just under the end, so a playhead at its end counts as at least
  // 1.
  return std::max(static_cast<float>(time_ / state->seconds), playhead_.IsAtEnd() ? 1.f : 0.f);
}

const Clip* Animator::FindState(std::string_view name) const {
  return states_.value.clips ? FindClip(*states_.value.clips, name) : nullptr;
}

void Animator::Enter(const Clip& state, float fadeSeconds) {
  // A count of 0 repeats without end.
  playhead_.Start(state, state.loop ? 0 : 1);
  // The fade starts from what `poses_` holds, so this must run before PoseNodes overwrites it.
  playhead_.FadeFrom(poses_, fadeSeconds);
  time_ = 0;
}

void Animator::Update(float delta) {
  const Clip* state = playhead_.GetClip();
  if (!state) return;
  // A state gives way only in the frame after its end, so that whoever polls for that end sees it.
  if (!pending_ && !state->next.empty() && NormalizedTime() >= 1) pending_ = FindState(state->next);
  if (const Clip* entered = std::exchange(pending_, nullptr)) Enter(*entered, entered->fade);

  time_ += delta;
  // A finished state is not posed again, though its time still grows.
  if (playhead_.IsAtEnd()) return;
  playhead_.Advance(delta, [this](const std::string& event) { OnEvent.Raise(event); });
  // A listener may have destroyed the animator.
  if (IsAlive()) PoseNodes();
}

void Animator::PoseNodes() {
  std::vector<AnimatedNode>& nodes = states_.value.nodes;
  // Starting from rest lets a channel that the new state does not key fall back.
  for (size_t i = 0; i < nodes.size(); ++i) poses_[i] = nodes[i].Rest();
  playhead_.Apply(poses_);
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i].Show(poses_[i]);
}

void Animator::UpdateAll() {
  const float delta = Time().Delta();
  Running().ForEach([delta](Animator& animator) { Guarded("animator", [&] { animator.Update(delta); }); });
}

}  // namespace kiru
