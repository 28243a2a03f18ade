#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/pose.h"

namespace kiru {

class Data;

// One animation of an armature, or one state of an animator.
struct Clip {
  struct Track {
    size_t target;  // which pose it keys
    Channel channel;
    Curve curve;  // over 0..1
    float amount = 1;
    int times = 1;  // how often it runs in one pass of the clip
  };
  struct Event {
    float seconds;
    std::string name;
  };

  // Lays the moment `phase`, from 0 to 1, on poses that are at rest.
  void Apply(float phase, std::span<Pose> poses) const;

  std::string name;
  float seconds = 1;
  bool loop = false;
  float fade = 0;    // seconds over which it takes over from the pose before
  std::string next;  // the animator state that follows
  std::vector<Track> tracks;
  std::vector<Event> events;  // in order of time
};

// What the names in a clip mean. Both functions throw, at `place`, on a name that means nothing.
class ClipTargets {
 public:
  // The target that stands for the whole.
  static constexpr std::string_view kRoot = "root";

  virtual size_t Target(std::string_view name, Channel channel, const Data& place) = 0;
  virtual int Picture(size_t target, const Data& name) = 0;

 protected:
  ~ClipTargets() = default;
};

// Reads a map of named animations, as "Animation" in docs/content.md describes them.
std::vector<Clip> ReadClips(const Data& animations, ClipTargets& targets);

// Null when there is none.
const Clip* FindClip(std::span<const Clip> clips, std::string_view name);

}  // namespace kiru
