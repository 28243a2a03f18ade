#pragma once

#include <optional>
#include <vector>

#include "holders/kiru_holder_normal.h"

namespace kiru {

class Animator;

// The front of the stage: a row of lamps under "flares", each lit and put out by a tap of its own.
class KiruHolderPlatformFront : public KiruHolderNormal {
 public:
  class FlareItem {
   public:
    static constexpr std::string_view IDLE_ANIM_NAME = "idle";
    static constexpr std::string_view FLARE_ANIM_NAME = "flare";

    explicit FlareItem(Ref<Node> root);

    bool FlareState() const { return flareState.value_or(false); }
    void SetFlareState(bool lit);
    void ChangeState() { SetFlareState(!FlareState()); }

    Ref<Node> Root;
    Ref<Animator> amtRoot;
    Ref<Collider> colTrigger;
    Ref<Node> goLight;

   private:
    std::optional<bool> flareState;
  };

  using KiruHolderNormal::KiruHolderNormal;

  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;
  void Dispose() override;

  const std::vector<FlareItem>& Flares() const { return flares_; }

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  void OnClickHandle(KiruGesture& gesture);

  Ref<Node> trsFlares;
  std::vector<FlareItem> flares_;
};

}  // namespace kiru
