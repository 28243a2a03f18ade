/*
 * Builds a unit out of its row and answers for its place, scale and size. SetUp has the kind
 * registry make the view, then finds the sort point, drop point and colliders in it; the loading
 * methods work on that view's root, so they can run only after SetUp. The view belongs to the unit
 * and is destroyed with it.
 */
#include "interact/model/normal_kiru_unit.h"

#include "framework/data/data_manager.h"
#include "framework/util/extensions.h"
#include "interact/kind_registry.h"
#include "interact/kiru_interact_utils.h"
#include "interact/model/kiru_scene.h"

namespace kiru {
namespace {

constexpr std::string_view SORT_NODE_NAME = "sortpoint";
constexpr std::string_view DROP_NODE_NAME = "droppoint";
constexpr Vec2 DefaultAssetSize{-1, -1};

}  // namespace

// ownState_ is constructed after the base class, so the base constructor may keep a reference to
// it but must not read it.
AbsKiruUnit::AbsKiruUnit(KiruIndex index, const kiruUnitItem& row, Ref<AbsKiruScene> scene)
    : IKiruUnit(ownState_), ownState_{.index = index, .row = &row, .scene = scene, .outermost = this} {}

void AbsKiruUnit::SetUp() {
  const kiruUnitItem& row = KiruUnitCfg();
  const kiruAssetItem& asset = RequireRow(Tables().p_kiruAsset, row.unitAssetID);
  ownState_.view = Kinds().MakeView(UnitInScene() ? UnitInScene()->KiruScene() : nullptr, asset);

  Node& root = *TrsKiru();
  root.SetName(fmt::format("{} {}", row.id, root.Name()));
  sortRoot_ = root.Find(SORT_NODE_NAME);
  // A template without a sort point sorts by its root, and one without a drop point drops by its
  // sort point, so neither reference stays empty.
  if (!sortRoot_) sortRoot_ = root;
  dropRoot_ = root.Find(DROP_NODE_NAME);
  if (!dropRoot_) dropRoot_ = sortRoot_;
  ownState_.colliders = root.GetAllInChildren<Collider>(Include::Inactive);
}

void AbsKiruUnit::OnDestroy() {
  if (ownState_.view) ownState_.view->Destroy();
}

float AbsKiruUnit::GetSelectPriority(const UnitHit&, const UnitHits&) const {
  return static_cast<float>(RenderOrder().OrderMin);
}

// A unit with a record is not moved here.
void AbsKiruUnit::LoadSaveData(const KiruUnitSaveData* record) {
  if (!record) TrsKiru()->SetLocalPosition({Extensions::String2Vec2(KiruUnitCfg().unitPos), 0});
}

void AbsKiruUnit::LoadUnitBaseData() {
  ownState_.defaultScale = KiruInteractUtils::BaseScaleOf(KiruUnitCfg());
  TrsKiru()->SetLocalScale(ownState_.defaultScale);
  LoadUnitBaseRotData();
}

void AbsKiruUnit::LoadUnitBaseRotData() {
  TrsKiru()->SetLocalEuler(KiruInteractUtils::BaseRotationOf(KiruUnitCfg()));
}

// The row's size is scaled once, both ways by the x of the default scale, and then kept: (2, 3) at
// 0.5 gives (1, 1.5). LoadUnitBaseData must therefore come before the first call. An empty size
// gives (-1, -1), unscaled.
Vec2 AbsKiruUnit::AssetSize() const {
  if (!assetSize_) {
    const std::string& size = UnitView().KiruAssetCfg().assetSize;
    assetSize_ = size.empty() ? DefaultAssetSize : Extensions::String2Vec2(size) * DefaultScale().x;
  }
  return *assetSize_;
}

void AbsKiruUnit::ChangeCurSceneToTargetScene(AbsKiruScene& scene) {
  // The old entry goes first, while UnitInScene() still gives the old scene.
  if (UnitInScene()) UnitInScene()->SceneUnitDict.Remove(UnitIndex());
  scene.AddUnit(*this);
}

}  // namespace kiru
