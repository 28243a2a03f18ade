#pragma once

#include <array>
#include <vector>

#include "holders/kiru_holder_decorator.h"
#include "interact/placers/kiru_placer_role_related.h"
#include "roles/views/kiru_role_view.h"

namespace kiru {

// What a role wears and holds: an outfit, a hat and one item a hand. They are units of their own, but are not
// among its ContainedUnits. This holder also turns the events that pose a role into calls on its body.
class KiruHolderRoleNew : public KiruHolderDecorator {
 public:
  using Item = KiruPlacerRoleRelated;

  KiruHolderRoleNew(Owned<IKiruUnit> inner, int behaviourId);

  // Mannequins too, oldest first.
  static const std::vector<Ref<KiruHolderRoleNew>>& AllRoles();
  // Whether that unit is one of AllRoles: false for one that is gone.
  static bool IsAmongRoles(KiruIndex unit);
  // Both list or unlist the role with all that it carries, and move no node.
  static void AddRoleToScene(KiruHolderRoleNew& role, AbsKiruScene& scene);
  static void RemoveRolePossessionsFromCurScene(Ref<KiruHolderRoleNew> role, Ref<AbsKiruScene> scene);

  KiruRoleView& RoleUnitView() const { return view_; }

  // Builds a unit of that row and gives it to the role, with no effects.
  virtual void WearClothes(int unitId, EBodyColliderType part);
  // These four do nothing while their slot is taken.
  virtual void PutOnClothes(Item& item, bool ifEffect);
  virtual void PutOnHeadwear(Item& item, bool ifEffect);
  virtual void SetPlacerAtLeftHand(Item& item) { SetPlacerAtHand(item, true); }
  virtual void SetPlacerAtRightHand(Item& item) { SetPlacerAtHand(item, false); }
  // With ifDrop the item is put down; without, it is left in the air for a drag. The body keeps the look of
  // the clothes, which are only ever replaced.
  virtual void TakeOffClothes(bool ifDrop);
  virtual void TakeOffHeadwear(bool ifDrop);
  virtual void DropLeftHandPlacer() { DropFromHand(true); }
  virtual void DropRightHandPlacer() { DropFromHand(false); }

  // Only through one of its colliders at a time, so that a touch finds the role once.
  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;
  void ReOrder(int baseOrder, bool ifSaveOrder) override { view_.ReOrder(baseOrder, ifSaveOrder); }
  void RemovePlacer(Placer& placer) override;
  // Puts down what it wears and holds, which would otherwise lose their nodes with its own.
  void Dispose() override;

  const kiruRoleItem& KiruRoleCfg;
  Ref<Item> Clothes;
  Ref<Item> Headwear;
  Ref<Item> LefthandItem;
  Ref<Item> RighthandItem;
  bool ifInWater = false;
  // How the item in each hand lies there, from its placer row; zero while the hand is empty.
  Vec3 lhandSpPos{0}, lhandSpRot{0};
  Vec3 rhandSpPos{0}, rhandSpRot{0};

 protected:
  void SetUp() override;
  void OnDestroy() override;
  void Init() override { HoldRoot = TrsKiru()->Find(HoldRootPath()); }
  void AddEvent() override;
  virtual void InitRoleViewCallbacks();
  virtual void LoadDefaultClothes();
  // What the role wears and holds, numbered as its body asks while it orders itself. Each gives the last
  // number used.
  virtual int ReorderBackHeadwear(int baseOrder);
  virtual int ReorderForeHeadwear(int baseOrder);
  virtual int ReorderleftHandheld(int baseOrder);
  virtual int ReorderRightHandheld(int baseOrder);

  // Eats, holds or wears the item, in place of what was there.
  virtual void SetPlacerOnRoleHandle(Item& item, EBodyColliderType part, bool ifEffect);
  void ChangeClothes(Item& item, bool ifEffect);
  void ChangeHeadwear(Item& item, bool ifEffect);
  virtual void PutOnClothesFinishHandle(bool ifEffect) { Rejoice(ifEffect); }
  virtual void PutOnHeadwearFinishHandle(bool ifEffect) { Rejoice(ifEffect); }
  virtual void ResetHeadwearPos(Item& item);
  // Null when the hat needs no offset on that role.
  static const kiruHeadwearOffsetItem* HeadwearOffsetFor(const Item& hat, int roleId);
  void PlaceHeadwear(Item& item, const kiruHeadwearOffsetItem* offset);
  virtual void DropHandPlacer(Item& item);
  void RemovePlacerFromHolderHandle(KiruIndex placer) override;

 private:
  IRoleBody& Body() const { return view_.MainBody(); }
  Ref<Item>& HandSlot(bool ifLeft) { return ifLeft ? LefthandItem : RighthandItem; }
  Vec3& HandSpPos(bool ifLeft) { return ifLeft ? lhandSpPos : rhandSpPos; }
  Vec3& HandSpRot(bool ifLeft) { return ifLeft ? lhandSpRot : rhandSpRot; }
  std::vector<Ref<IKiruUnit>> Possessions() const;

  void PutOnRequestHandle(const Payload<EGameEvent::SET_PLACER_ON_ROLE>& request);
  void Eat(Item& food);
  void ChangeHandItem(Item& item, bool ifLeft);
  void SetPlacerAtHand(Item& item, bool ifLeft);
  // Places the item in the hand as its row says.
  void LoadHandExtraParams(Item& item, bool ifLeft);
  void Rejoice(bool ifEffect);
  void Fill(Ref<Item>& slot, Item& item);
  Item& Empty(Ref<Item>& slot);
  void LetGo(bool ifLeft);
  void DropFromHand(bool ifLeft);
  void PutDown(Item& item);

  void AddBodyEvents();
  void RoleInWaterHandle(const Payload<EGameEvent::ROLE_IN_WATER_STATE>& state);
  void ChangeToHangUpAtPosHandle(const DKValue<KiruIndex, bool, Vec2>& request);
  void ReceivedChangeToHangupHandle(const DKValue<KiruIndex, bool, float>& request);
  void ReceivedExitHangupStateHandle();
  void CheckHandheldApproachingHandle(KiruIndex item);
  void UpdateRoleInertiaStateHandle(const DKValue<Ref<IKiruScene>, bool>& state);
  void UpdateSpecificRoleInertiaStateHandle(const DKValue<KiruIndex, bool>& state);
  void StartMoveRoleHandle() { Body().StartDragRole(); }
  void EndMoveRoleHandle() { Body().EndDragRole(); }
  void Try2SetRoleSeatedHandle();
  void RoleTryStandFromSeatedStateHandle();
  void RoleTrySetDoublebarStateHandle();
  void RoleSetAsIdleStateHandle();
  void RoleTrySetAnmaStateHandle();

  KiruRoleView& view_;
  Ref<Material> InWaterMat;
  bool isBeingDressed_ = false;
};

// Empty for a unit that is neither a role nor a mannequin.
inline Ref<KiruHolderRoleNew> RoleHolderOf(const IKiruUnit& unit) {
  return unit.GetTargetBehaviourDecorator<KiruHolderRoleNew>();
}

}  // namespace kiru
