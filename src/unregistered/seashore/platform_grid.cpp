/*
 * Turns taps on tiles into a puzzle check. A tap flips the one tile it hits, and the whole grid is
 * then compared with GridRes. A match is announced only if ifFoundTips is set, which comes from
 * the puzzle record at the first showing or from the tip event later. The announcement comes back
 * to this class as an event, and its handler disables the tile colliders.
 */
#include "unregistered/seashore/platform_grid.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "framework/events/game_event_dispatcher.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {

PlatformGrid_CB::GridItem::GridItem(Ref<Node> root)
    : Root(root),
      colTrigger(root->Require<Collider>()),
      spImg(root->GetInChildren<SpriteRenderer>(Include::Inactive)) {
  if (!spImg) Fail("the tile '{}' has no picture", root->Name());
  spImg->GetNode().SetActive(true);
  colTrigger->SetEnabled(true);
  // A new tile is dark and fully transparent, so SetGridState(false) on it returns early and plays
  // no fade.
  gridState = false;
  spImg->SetColor(spImg->GetColor().WithAlpha(0));
  ifCanBeTriggered = true;
}

void PlatformGrid_CB::GridItem::SetGridState(bool lit) {
  if (gridState == lit) return;
  gridState = lit;
  ifCanBeTriggered = false;
  // Jumps to the starting end first: lighting runs from alpha 0 to 1 and darkening from 1 to 0,
  // whatever an interrupted fade had reached.
  spImg->SetColor(spImg->GetColor().WithAlpha(lit ? 0.0f : 1.0f));
  gridTweener.Kill();
  gridTweener = TweenAlpha(spImg, lit ? 1.0f : 0.0f, GRID_ANIM_DURATION).OnComplete([this] {
    ifCanBeTriggered = true;
  });
}

void PlatformGrid_CB::GridItem::Freeze() { colTrigger->SetEnabled(false); }

void PlatformGrid_CB::SetUp() {
  // The tiles are made before any listener, and never move in memory afterwards.
  const std::vector<Ref<Node>> tiles = TrsKiru()->Children();
  // Each fade's callback keeps a bare pointer to its tile, so the vector must not reallocate once
  // tiles can be tapped.
  grids_.reserve(tiles.size());
  for (const Ref<Node>& tile : tiles) grids_.emplace_back(tile);
  KiruCustomDecoratorBase::SetUp();
}

void PlatformGrid_CB::AddEvent() {
  ListenForTaps(&PlatformGrid_CB::OnClickHandle);
  ListenForFirstShowing(&PlatformGrid_CB::OnSceneLoaded);
  Events().AddEventListener<TLXGameEvent::FOUND_SEASHORE_GRID_TIPS>(this, &PlatformGrid_CB::FoundTipsHandle);
  Events().AddEventListener<TLXGameEvent::PLATFORM_GRID_RES_RIGHT>(this, &PlatformGrid_CB::ResRightHandle);
}

void PlatformGrid_CB::OnClickHandle(KiruGesture& gesture) {
  const auto tile = std::ranges::find_if(
      grids_, [&](const GridItem& grid) { return grid.IfTriggerThisUnit(gesture.FirstCollider); });
  if (tile == grids_.end()) return;
  tile->ChangeGrid();
  if (IsPatternRight() && ifFoundTips) Events().Dispatch<TLXGameEvent::PLATFORM_GRID_RES_RIGHT>();
}

bool PlatformGrid_CB::IsPatternRight() const {
  // Tile numbers count from 1 and indexes from 0: tile 2 is grids_[1] and must be lit, tile 1 is
  // grids_[0] and must be dark.
  for (int number = 1; number <= static_cast<int>(grids_.size()); ++number) {
    const bool wanted = std::ranges::find(GridRes, number) != std::end(GridRes);
    if (grids_[number - 1].GridState() != wanted) return false;
  }
  return true;
}

void PlatformGrid_CB::OnSceneLoaded() { ifFoundTips = Puzzle::IsDone(Puzzle::EPuzzleEvent::FOUND_GRID_TIP); }

void PlatformGrid_CB::FoundTipsHandle() {
  if (ifFoundTips) return;
  Puzzle::MarkDone(Puzzle::EPuzzleEvent::FOUND_GRID_TIP);
  ifFoundTips = true;
}

// Any solved floor freezes every floor: the announcement names none.
void PlatformGrid_CB::ResRightHandle() {
  for (GridItem& grid : grids_) grid.Freeze();
}

void PlatformGrid_CB::Dispose() {
  // Kills the fades before the tiles go, since their callbacks point into grids_.
  for (GridItem& grid : grids_) grid.Dispose();
  grids_.clear();
  KiruCustomDecoratorBase::Dispose();
}

}  // namespace kiru
