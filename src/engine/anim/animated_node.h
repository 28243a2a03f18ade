#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/pose.h"
#include "engine/core/object.h"

namespace kiru {

class Node;
class Sprite;
class SpriteHolder;
class Tintable;

// An animator's hold on one node. It touches only the channels that some state keys. When other code moves
// the node, as a layout does, the rest position moves as far; any other value that code sets becomes the rest
// value.
class AnimatedNode {
 public:
  explicit AnimatedNode(std::string path) : path_(std::move(path)) {}

  // Why the node cannot take the channel, worded to follow "has"; empty when it can.
  static std::string_view Lack(const Node& node, Channel channel);

  const std::string& Path() const { return path_; }
  void AddChannel(Channel channel) { keyed_.set(static_cast<size_t>(channel)); }
  // Gives the value of Channel::Picture that shows the sprite.
  int AddPicture(Ref<Sprite> sprite);

  // Finds the node below the animator's.
  void Bind(Node& root);
  const Pose& Rest();
  void Show(const Pose& pose);

 private:
  bool IsKeyed(Channel channel) const { return keyed_.test(static_cast<size_t>(channel)); }
  Pose Read();

  std::string path_;
  std::bitset<kChannelCount> keyed_;
  std::vector<Ref<Sprite>> pictures_;

  Ref<Node> node_;
  Ref<Tintable> tintable_;
  Ref<SpriteHolder> spriteHolder_;
  bool bound_ = false;
  Pose rest_;
  Pose shown_;  // as read back after the last Show
};

}  // namespace kiru
