#pragma once

#include <string>
#include <vector>

#include "engine/scene/script.h"

namespace kiru {

class Armature;

// The saddle of the race horse: shows one of its riders, or none, where the horse's bone of that name is,
// through every gallop and jump. Displays are numbered as the riders are listed. An armature's own slots show
// pictures of its rig; a rider is a jointed figure of its own that rides, cheers and sulks, so it is a node
// kept on the bone instead.
class RiderSlot final : public Script {
 public:
  static constexpr int kNone = -1;

  int DisplayIndex() const { return shown_; }
  // An index that has no rider shows none.
  void SetDisplayIndex(int index);
  // Empty while none is shown.
  Ref<Armature> Shown() const;

  void Describe(Fields& fields) override;

 private:
  void OnLateUpdate() override;
  void Follow() const;

  std::vector<Ref<Armature>> riders;
  std::string bone = "qishi";
  int shown_ = kNone;
};

}  // namespace kiru
