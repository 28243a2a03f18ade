#pragma once

#include <unordered_map>
#include <vector>

#include "interact/model/kiru_unit.h"

namespace kiru {

class Camera;
class KiruDrooperCatcherBalloon;
class KiruDropperCatcherBehaviourDecoratorBase;
struct YVKiruSaveData;

enum class ERoleStoreType { Invalid = 0, Holder = 1, DropperCatcher = 2 };

// Where a role stood when its venue was left, or is to stand when it is first entered.
struct DSceneRolePos {
  KiruIndex RoleIndex;
  KiruIndex ContainerIndex;
  ERoleStoreType StoreType = ERoleStoreType::Invalid;
  Vec3 RoleWorldPos{0};
  int holdTypeId = 0;
};

// Where a venue's camera starts, and how far it can pan.
struct SceneCameraSetUp {
  Vec3 position{0};
  Vec2 camMoveRange{0};      // As authored, for 16:9.
  Vec2 camRealMoveRange{0};  // For this screen.
};

class IKiruScene : public Object, public IKiruSorter, public ILoadState {
 public:
  virtual EKiruSceneType SceneType() const = 0;
  virtual const kiruSceneItem& KiruSceneCfg() const = 0;
  // The instance of the venue's backdrop, under which its units stand.
  virtual Ref<Node> KiruScene() const = 0;
  virtual void LoadSceneData() = 0;
  virtual SceneCameraSetUp InitSceneCamera(Camera& camera) const = 0;

  // Every unit here, carried ones too, in the order of arrival.
  UnitMap SceneUnitDict;
  // By role.
  OrderedMap<KiruIndex, DSceneRolePos> SceneRolePosDict;
};

// A venue. It is built when the child first enters it and kept for the run.
class AbsKiruScene : public IKiruScene {
 public:
  static constexpr Vec3 Default_Scene_Local_Pos{0, 0, 10};

  AbsKiruScene(Ref<Node> parent, const YVKiruSaveData& profile, const kiruSceneItem& row);

  const kiruSceneItem& KiruSceneCfg() const final { return row_; }
  int SceneId() const { return row_.id; }
  Ref<Node> KiruScene() const final { return root_; }
  bool IfLoaded() const override;

  // Builds the row's units and orders them. One that cannot be built is reported and left out.
  void LoadSceneData() override;
  virtual void LoadSceneDefaultRoleData();
  SceneCameraSetUp InitSceneCamera(Camera& camera) const override;
  virtual void Dispose();

  // Lists the unit here and makes this its scene. Its node stays where it is.
  void AddUnit(IKiruUnit& unit);
  // A new unit of that row under this scene's root, listed here, with its row's scale and rotation.
  Ref<IKiruUnit> SpawnUnit(int unitId);
  // These three give an empty handle when there is no such unit.
  Ref<IKiruUnit> FindUnit(KiruIndex index) const { return SceneUnitDict.ValueOr(index); }
  Ref<IKiruUnit> FindUnitByCfgId(int unitId) const;
  Ref<IKiruUnit> OwnerOf(Ref<Collider> collider) const;
  // Null when the save file says nothing of that row.
  const KiruUnitSaveData* SavedRecordOf(int unitId) const;

  static void AddRoleDataToTargetScene(Ref<IKiruUnit> role, AbsKiruScene& target);
  // Unlists the role and all that it carries, and picks it up from whatever it is on.
  static void RemoveRoleFromScene(IKiruUnit& role, AbsKiruScene& scene);

  KiruRenderOrder RenderOrder() const final { return renderOrder_; }
  void SetRenderOrder(KiruRenderOrder order) final { renderOrder_ = order; }
  float OrderCondition() const override { return 0; }
  // Orders every unit anew, and always saves the range.
  void ReOrder(int baseOrder, bool ifSaveOrder) override;
  // Numbers one unit again where it stands, by that link's own ReOrder, and those after it if they must move.
  virtual void ReorderAll(IKiruUnit& unit);
  // Does nothing for a unit that is not here.
  void ReorderAll(KiruIndex index);
  // The same from the hindmost unit on. Does nothing before the first ordering.
  void ReorderFromFirst();

  OrderedMap<KiruIndex, Ref<KiruDropperCatcherBehaviourDecoratorBase>> SceneDropperCatcher;
  Ref<KiruDrooperCatcherBalloon> BalloonCatcher;

 protected:
  void SetUp() override;

 private:
  struct OrderedUnit {
    KiruIndex index;
    KiruRenderOrder order;
  };

  Ref<IKiruUnit> BuildSceneUnit(int unitId);
  // Empty for a unit that nothing here carries.
  Ref<IKiruUnit> OutermostCarrierOf(const IKiruUnit& unit) const;
  int ReOrderFrom(std::vector<OrderedUnit>::iterator first, int order);

  Ref<Node> parent_;
  const kiruSceneItem& row_;
  Ref<Node> root_;
  std::unordered_map<int, const KiruUnitSaveData*> SaveDataDict;
  std::vector<OrderedUnit> OrderedUnits;
  KiruRenderOrder renderOrder_;
};

class NormalKiruScene final : public AbsKiruScene {
 public:
  using AbsKiruScene::AbsKiruScene;
  EKiruSceneType SceneType() const override;
};

}  // namespace kiru
