#pragma once

#include "interact/behaviour_kinds.h"
#include "interact/placers/kiru_placer_role_related.h"

namespace kiru {

class Sprite;
class SpriteRenderer;

// A postcard, whose node "target" shows the picture that GEN_POSTCARD hands it. The card owns that picture
// from then on. Until then it shows the stock picture if relatedIntVal is 0, and else none.
class KiruPlacerPostCard : public KiruPlacerRoleRelated {
 public:
  using KiruPlacerRoleRelated::KiruPlacerRoleRelated;

  static Ref<Sprite> DefSprite();
  EPlacerType PlacerType() const override { return EPlacerType::Postcard; }

 protected:
  void SetUp() override;
  void AddEvent() override;
  void OnDestroy() override;

 private:
  void GenPostcardHandle(const DKValue<KiruIndex, Ref<Sprite>>& card);

  Ref<SpriteRenderer> spTarget;
  Ref<Sprite> generated_;
};

}  // namespace kiru
