#pragma once

#include "interact/draggers/kiru_dragger_decorator.h"

namespace kiru {

class Camera;
class IRoleBody;
class SpriteRenderer;

// Something carried about that holds a drink: full or empty. It starts empty at the first showing of its
// venue, and changes when the bus names its unit row together with one of its own colliders.
class KiruDraggerWaterContainer : public KiruDraggerDecorator {
 public:
  enum class EWaterState { Invalid = 0, Full = 1, Empty = 2 };

  static constexpr SoundId kFilled{11018};

  using KiruDraggerDecorator::KiruDraggerDecorator;

  EWaterState WaterState() const { return waterState; }
  // Changes nothing for Invalid or the present state.
  void SetWaterState(EWaterState state);

 protected:
  using FillRequest = Payload<TLXGameEvent::TRY_TO_FULLFILL_WATER_CONTAINER>;
  using EmptyRequest = Payload<TLXGameEvent::TRY_TO_EMPTY_WATER_CONTIANER>;

  void AddEvent() override;
  virtual void InitState() { ChangeWaterState(EWaterState::Empty, false); }
  virtual void ChangeWaterState(EWaterState state, bool /*ifEff*/) { waterState = state; }
  virtual void OnSceneLoaded() { InitState(); }
  virtual void FullfillWaterContainerHandle(const FillRequest& request);
  virtual void EmptyWaterContainerHandle(const EmptyRequest& request);
  virtual void EmptyHandle(Ref<Collider> collider);
  virtual void FullfillHandle(Ref<Collider> collider);
  bool Lists(const std::vector<int>& unitIds) const;

  EWaterState waterState = EWaterState::Invalid;

 private:
  void OnSceneLoadedHandle(int sceneId);

  bool ifInit = false;
};

// A container whose node "full" shows only while it is full, with a puff of smoke at each change.
class KiruDraggerWCShowhide : public KiruDraggerWaterContainer {
 public:
  static constexpr std::string_view FULL_NODE_NAME = "full";

  using KiruDraggerWaterContainer::KiruDraggerWaterContainer;

 protected:
  void SetUp() override;
  virtual void InitNodes();
  void ChangeWaterState(EWaterState state, bool ifEff) override;

  Ref<SpriteRenderer> spFull;
};

// A container that a role drinks from: carried so that the point just above the finger is over a mouth, it
// has that role drink, and is empty once the role has drunk.
class KiruDraggerDrinkableWCShowhide : public KiruDraggerWCShowhide {
 public:
  static constexpr int Validate_Rate = 10;
  static constexpr Vec2 ScreenOffset{0, 100};
  static constexpr size_t kMaxHits = 10;

  using KiruDraggerWCShowhide::KiruDraggerWCShowhide;

  void OnBeginDragUnit(KiruGesture& gesture) override;
  void OnDraggingUnit(KiruGesture& gesture) override;

 protected:
  void SetUp() override;
  void AddEvent() override;
  virtual void ContainerBeenDrunkHandle(const DKValue<KiruIndex, Ref<IRoleBody>>& drunk);
  // Whether a role may drink from it now. Any container of this kind will do, empty or not.
  virtual bool BeenEatenEventValid() const { return true; }
  // The hits at that point of the screen, front first.
  std::vector<RayHit> HitsAtScreen(Vec2 screenPos) const;

  Ref<Camera> KiruCam;
  size_t num = 0;

 private:
  void DrinkCheck(Vec2 screenPos);
};

}  // namespace kiru
