#pragma once

#include "holders/kiru_holder_decorator.h"

namespace kiru {

// A desk with a handkerchief on "handkerchief", shown until the handkerchief has been collected. A tap takes
// it away; it is the only part of the desk that a finger selects.
class KiruHolderReadyroomDesk : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit& hit, const UnitHits&) const override {
    return hit.hit.collider == colCloth;
  }

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  void OnSceneLoadedHandle(int sceneId);
  void InitDeskState();
  void OnClickHandle(KiruGesture& gesture);

  Ref<Collider> colCloth;
  bool ifInit = false;
  bool ifHandkerchiefCollected = false;
};

// The seat of the ready-room car. Roles reach it only by being dropped on it.
class KiruHolderReadyroomCarRole : public KiruHolderDecorator {
 public:
  using KiruHolderDecorator::KiruHolderDecorator;

  bool CanBeSelected(const UnitHit&, const UnitHits&) const override { return false; }
};

}  // namespace kiru
