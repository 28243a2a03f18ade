/*
 * Carries poses between an animator and one scene node. Bind finds the node and records its first
 * state, Rest works out where the node would be without the animation, and Show writes a pose.
 * Rest compares the node with what Show last read back, so whatever differs was set by other code.
 */
#include "engine/anim/animated_node.h"

#include "engine/assets/sprite.h"
#include "engine/assets/sprite_holder.h"
#include "engine/core/tintable.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

// Smaller differences are rounding, as from a change of parent.
constexpr float kNoticeable = 1e-4f;

}  // namespace

std::string_view AnimatedNode::Lack(const Node& node, Channel channel) {
  const bool isTint = channel >= Channel::Red && channel <= Channel::Alpha;
  if (isTint && !node.Get<Tintable>()) return "nothing to tint";
  if (channel == Channel::Picture && !node.Get<SpriteHolder>()) return "nothing that shows a sprite";
  return {};
}

int AnimatedNode::AddPicture(Ref<Sprite> sprite) {
  if (!sprite) return Pose::kNoPicture;
  auto found = std::ranges::find(pictures_, sprite);
  // Pictures are only ever appended, so an index already stored in a pose keeps its sprite.
  if (found == pictures_.end()) found = pictures_.insert(found, sprite);
  return static_cast<int>(found - pictures_.begin());
}

void AnimatedNode::Bind(Node& root) {
  node_ = root.Find(path_);
  if (!node_) return;
  tintable_ = node_->Get<Tintable>();
  spriteHolder_ = IsKeyed(Channel::Picture) ? node_->Get<SpriteHolder>() : nullptr;
  // Only the first successful bind records the rest pose. A later one would take an animated pose
  // for it.
  if (!std::exchange(bound_, true)) rest_ = shown_ = Read();
}

Pose AnimatedNode::Read() {
  const Color tint = tintable_ ? tintable_->GetColor() : Color{};
  Pose pose;
  pose[Channel::X] = node_->LocalPosition().x;
  pose[Channel::Y] = node_->LocalPosition().y;
  pose[Channel::Rotation] = node_->LocalRotation();
  pose[Channel::ScaleX] = node_->LocalScale().x;
  pose[Channel::ScaleY] = node_->LocalScale().y;
  pose[Channel::Red] = tint.r;
  pose[Channel::Green] = tint.g;
  pose[Channel::Blue] = tint.b;
  pose[Channel::Alpha] = tint.a;
  pose[Channel::Active] = node_->IsActive();
  if (spriteHolder_) pose[Channel::Picture] = static_cast<float>(AddPicture(spriteHolder_->GetSprite()));
  return pose;
}

const Pose& AnimatedNode::Rest() {
  if (!node_) return rest_;
  const Pose now = Read();
  for (size_t i = 0; i < kChannelCount; ++i) {
    const auto channel = static_cast<Channel>(i);
    const float change = now[channel] - shown_[channel];
    if (!keyed_[i]) {
      rest_[channel] = now[channel];
    } else if (std::abs(change) > kNoticeable) {
      // A node shown at x = 10 with rest 4 and found at 13 gets rest 7. A rotation or colour takes
      // the new value as it is.
      rest_[channel] = channel <= Channel::Y ? rest_[channel] + change : now[channel];
    }
  }
  // Keeps the same change from being added again on the next call.
  shown_ = now;
  return rest_;
}

void AnimatedNode::Show(const Pose& pose) {
  if (!node_) return;
  // Both coordinates are written even if one is keyed, so the pose must hold a sound value for the
  // other.
  if (IsKeyed(Channel::X) || IsKeyed(Channel::Y)) node_->SetLocalXY(pose.Position());
  if (IsKeyed(Channel::Rotation)) node_->SetLocalRotation(pose[Channel::Rotation]);
  if (IsKeyed(Channel::ScaleX) || IsKeyed(Channel::ScaleY))
    node_->SetLocalScale({pose.Scale(), node_->LocalScale().z});
  if (tintable_ && (IsKeyed(Channel::Red) || IsKeyed(Channel::Alpha))) tintable_->SetColor(pose.Tint());
  if (spriteHolder_)
    spriteHolder_->SetSprite(pose.Picture() == Pose::kNoPicture ? nullptr : pictures_[pose.Picture()]);
  if (IsKeyed(Channel::Active)) node_->SetActive(pose[Channel::Active] != 0);
  // Reads back what the node really holds, so that rounding in its setters does not pass for an
  // outside change.
  if (node_) shown_ = Read();
}

}  // namespace kiru
