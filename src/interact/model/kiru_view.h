#pragma once

#include "engine/scene/node.h"
#include "framework/data/rows.h"
#include "interact/behaviour_ids.h"
#include "interact/model/unit_interfaces.h"

namespace kiru {

class SpriteMask;

// What a unit looks like: one instance of its asset row's template, which ends with the view.
class IKiruView : public Object, public IKiruSorter, public ILoadState {
 public:
  virtual const kiruAssetItem& KiruAssetCfg() const = 0;
  // The instance's root.
  virtual Ref<Node> TrsKiru() const = 0;
  // The node it was made under; empty for a unit made outside any scene.
  virtual Ref<Node> SceneRoot() const = 0;

  EKiruViewType ViewType() const { return static_cast<EKiruViewType>(KiruAssetCfg().assetType); }
};

class AbsKiruView : public IKiruView {
 public:
  AbsKiruView(Ref<Node> sceneRoot, const kiruAssetItem& asset) : sceneRoot_(sceneRoot), asset_(asset) {}

  static Layer KiruObjLayer();

  const kiruAssetItem& KiruAssetCfg() const final { return asset_; }
  Ref<Node> TrsKiru() const final { return root_; }
  Ref<Node> SceneRoot() const final { return sceneRoot_; }
  bool IfLoaded() const override { return ifLoaded; }

  KiruRenderOrder RenderOrder() const final { return renderOrder_; }
  void SetRenderOrder(KiruRenderOrder order) final { renderOrder_ = order; }
  void ReOrder(int baseOrder, bool ifSaveOrder) override { DefaultReorder(baseOrder, ifSaveOrder); }
  float OrderCondition() const override { return root_->Position().y; }

 protected:
  // Instantiates the template, then calls AddEvent. A kind goes on from there.
  void SetUp() override;
  void OnDestroy() override;
  virtual void AddEvent();

  // Numbers renderers, masks and sorting groups in the order of the hierarchy.
  void DefaultReorder(int baseOrder, bool ifSaveOrder);
  void PutOnKiruObjLayer();

  bool ifLoaded = false;

 private:
  Ref<Node> sceneRoot_;
  const kiruAssetItem& asset_;
  Ref<Node> root_;
  KiruRenderOrder renderOrder_;
};

}  // namespace kiru
