/*
 * Builds three nested lists with the same Fill: pages, the games on a page, and the medals of a
 * game, where binding a view of one level fills the list inside it. Once the pages exist, the
 * latest medal is taken from the manager and its page is scrolled to. The end of a drag scrolls to
 * the nearest page instead. Both share one tween, which the start of a drag kills.
 */
#include "minigames/hub/medal_shelf.h"

#include <algorithm>
#include <array>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/audio_module.h"
#include "framework/ui/base_adapter.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "framework/util/while_alive.h"
#include "minigames/frame/game_pictures.h"
#include "minigames/frame/mini_game_manager.h"

namespace kiru {
namespace {

constexpr int MEDAL_GROUP_UNIT_NUM = 3;  // Games on a page.
constexpr float CENTER_SPEED = 20;       // World units a second.
constexpr float APPROACH_THRESHOLD = 0.2f;
constexpr SoundId kNewMedal{11019};

}  // namespace

void MedalShelf::SetUp() {
  const Ref<UUDragEventMultListener> drags = UUDragEventMultListener::Get(root_, 1);
  drags->OnBeginDragWithData.Add(this, [this] { scrollTweener.Kill(); });
  drags->OnEndDragWithData.Add(this, &MedalShelf::DragEndHandle);

  ba_medals = root_->Require<BaseAdapter>("Content");
  // Set before Fill, so that it is in place however soon the pages are created.
  ba_medals->CreateInstanceFinishHandle = WhileAlive(*this, [this] { PagesCreatedHandle(); });
  // Rounds up to count a part-filled last page: 7 games give (7 + 2) / 3 = 3 pages.
  const int pages = (gameCount_ + MEDAL_GROUP_UNIT_NUM - 1) / MEDAL_GROUP_UNIT_NUM;
  Fill(*ba_medals, 0, pages, [this](Ref<Node> view, int page) { BindPage(view, page); });
}

void MedalShelf::Fill(BaseAdapter& list, int from, int to, Binder bind) {
  BaseAdapter::Items items;
  // Each item is owned by items_, which keeps it for the life of the shelf.
  for (int number = from; number < to; ++number)
    items.emplace_back(items_.emplace_back(Create<Item>(number)));
  list.Bind<Item>([bind = std::move(bind)](Ref<Node> view, Item& item, int) { bind(view, item.number); });
  list.Init(items, AdapterReloadType::Clear);
}

void MedalShelf::BindPage(Ref<Node> view, int page) {
  // With 8 games, page 2 starts at 6 and ends before min(9, 8), so it shows games 6 and 7.
  const int first = page * MEDAL_GROUP_UNIT_NUM;
  Fill(*view->Require<BaseAdapter>(), first, std::min(first + MEDAL_GROUP_UNIT_NUM, gameCount_),
       [this](Ref<Node> game, int position) { BindGame(game, position); });
}

void MedalShelf::BindGame(Ref<Node> view, int position) {
  // Positions count from 0 but game ids from 1, hence the position + 1 below.
  const GameData& won = MiniGameManager::Instance().minigameData.Medals.at(position);
  const std::array counts{won.golden, won.sliver, won.copper};
  Fill(*view->Require<BaseAdapter>(), 0, counts.size(),
       [counts, id = position + 1](Ref<Node> medal, int kind) {
         medal->Require<Image>()->SetSpriteAtNativeSize(
             MedalPicture(MiniGameRow(id), counts[kind] > 0 ? kind : kNoMedalPicture));
       });
}

void MedalShelf::PagesCreatedHandle() {
  root_->Require<ScrollView>()->SetNormalizedPosition({0, 0});
  // The exchange empties the stored medal, so that a later opening of the shelf does not announce
  // it again. Its gameid counts from 1: game 4 is on page (4 - 1) / 3 = 1.
  const DMedal medal = std::exchange(MiniGameManager::Instance().UnshownMedal, {});
  if (medal.gameid < 1 || medal.gameid > gameCount_) return;

  Audio().PlaySound(kNewMedal);
  const Node& page = *ba_medals->Views().at((medal.gameid - 1) / MEDAL_GROUP_UNIT_NUM);
  if (DistanceTo(page) > APPROACH_THRESHOLD) ScrollTo(page);
}

void MedalShelf::DragEndHandle() {
  const std::vector<Ref<Node>>& pages = ba_medals->Views();
  // The minimum of an empty range is undefined, so this test has to come first.
  if (pages.empty()) return;
  ScrollTo(*std::ranges::min(pages, {}, [this](const Ref<Node>& page) { return DistanceTo(*page); }));
}

float MedalShelf::DistanceTo(const Node& page) const { return Distance(root_->Position(), page.Position()); }

void MedalShelf::ScrollTo(const Node& page) {
  scrollTweener.Kill();
  // The shift is relative: a page 5 units to the right moves the content by -5, in 5 / 20 = 0.25
  // seconds.
  scrollTweener =
      TweenX(ba_medals->GetNode(), root_->Position().x - page.Position().x, DistanceTo(page) / CENTER_SPEED)
          .SetRelative()
          .SetOwner(this);
}

}  // namespace kiru
