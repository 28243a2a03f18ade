#pragma once

#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class SpriteRenderer;

// A dance floor of light tiles, one a child of the view root. A tap lights or darkens a tile; once the tip is
// known, lighting exactly the tiles of GridRes announces the solved floor, and every tile freezes.
class PlatformGrid_CB final : public KiruCustomDecoratorBase {
 public:
  // One tile. It fades in when lit and out when darkened, and takes no tap while it fades.
  class GridItem {
   public:
    static constexpr float GRID_ANIM_DURATION = 0.2f;

    explicit GridItem(Ref<Node> root);

    bool IfTriggerThisUnit(Ref<Collider> collider) const {
      return collider && collider == colTrigger && ifCanBeTriggered;
    }
    bool GridState() const { return gridState.value_or(false); }
    void SetGridState(bool lit);
    void ChangeGrid() { SetGridState(!GridState()); }
    // The floor is solved: no tap reaches the tile any more.
    void Freeze();
    void Dispose() { gridTweener.Kill(); }

    Ref<Node> Root;
    Ref<Collider> colTrigger;
    Ref<SpriteRenderer> spImg;

   private:
    std::optional<bool> gridState;
    bool ifCanBeTriggered = false;
    Tween gridTweener;
  };

  // Tile numbers, from 1, that must be lit; all others must be dark.
  static constexpr int GridRes[] = {2, 3, 5, 8, 10, 11};

  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  void Dispose() override;

  const std::vector<GridItem>& Grids() const { return grids_; }
  bool IfFoundTips() const { return ifFoundTips; }

 private:
  void SetUp() override;
  void AddEvent() override;
  void OnClickHandle(KiruGesture& gesture);
  void OnSceneLoaded();
  void FoundTipsHandle();
  void ResRightHandle();
  bool IsPatternRight() const;

  std::vector<GridItem> grids_;
  bool ifFoundTips = false;
};

}  // namespace kiru
