#include "services/promotion/more_app.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "framework/panels/gui_module.h"
#include "framework/ui/base_adapter.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/web.h"

namespace kiru {
namespace {

constexpr std::string_view PAD_MATCH = "pad";
constexpr std::string_view PLATFORM = "android";
constexpr float kWidestPadAspect = 1.5f;
constexpr int kPlacesOnPad = 5;
constexpr int kPlacesOnPhone = 4;
constexpr int kBadgeTries = 3;

struct SharedBadge {
  Ref<Sprite> MoreAppSprite;
};

bool IsPad() {
  std::string model = Global<Device>().Model();
  model.erase(0, model.find_first_not_of(" \t"));
  for (char& c : model) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return model.starts_with(PAD_MATCH) || Screen().Aspect() < kWidestPadAspect;
}

// On the 12-hour clock.
std::string CacheStamp() {
  const DateTime now = Time().LocalTime();
  return fmt::format("{:02}{:02}{:02}", (now.hour + 11) % 12 + 1, now.minute, now.second);
}

// Centres the rectangle between a top and a bottom border, and gives the height that they leave.
float PlaceBetween(UiRect& rect, Vec2 borders) {
  rect.SetAnchoredPosition({0, (borders.y - borders.x) / 2});
  return Gui().CurAdaptedScreenSize().y - borders.x - borders.y;
}

}  // namespace

void MoreApp::Describe(Fields& fields) {
  fields("IfShowMoreAppIcon", IfShowMoreAppIcon);
  fields("IfShowAdTxt", IfShowAdTxt);
  fields("IfChristmas", IfChristmas);
  fields("DefChristSize", DefChristSize);
  fields("ChristmasLayout", ChristmasLayout);
  fields("ChristborderRange", ChristborderRange);
  fields("IfRightFirst", IfRightFirst);
  fields("IfShowSubList", IfShowSubList);
  fields("Llayout", Llayout);
  fields("LborderRange", LborderRange);
  fields("Rlayout", Rlayout);
  fields("RborderRange", RborderRange);
}

void MoreApp::OnCreate() {
  const Node& node = GetNode();
  ba_l = node.Require<BaseAdapter>("l");
  ba_r = node.Require<BaseAdapter>("r");
  rts_chiristas = node.Require("ChristmasSV");
  ba_christmas = rts_chiristas->Require<BaseAdapter>("Viewport/Content");
  txt_ad = rts_chiristas->Require("ad");
  for (const Ref<BaseAdapter>& list : {ba_l, ba_r, ba_christmas}) {
    list->Bind<AppItem>([](Ref<Node> view, AppItem& item, int position) {
      item.Init(view, position);
      item.LoadData();
    });
  }
}

void MoreApp::OnStart() { StartRoutine(*this, LoadRoutine()); }

Routine MoreApp::LoadRoutine() {
  Routine config = GetServerConfig();
  co_await config;
  if (serverData) {
    Routine badge = IfShowMoreAppIcon ? LoadMoreApp() : Routine();
    co_await badge;
    LoadIcons();
  }
  settled_ = true;
}

Routine MoreApp::GetServerConfig() {
  const std::string& endpoint = Global<Settings>().moreAppsAddress;
  if (endpoint.empty()) co_return;
  std::optional<std::string> text;
  Routine get = WebGet(fmt::format("{}?app_id={}&platform={}&_cache={}", endpoint, Device::kAppIdentifier,
                                   PLATFORM, CacheStamp()),
                       &text);
  co_await get;
  if (text) serverData = ServerData::Parse(*text);
}

Routine MoreApp::LoadMoreApp() {
  Ref<Sprite>& badge = Global<SharedBadge>().MoreAppSprite;
  for (int tries = 0; tries < kBadgeTries; ++tries) {
    Ref<Sprite> fetched;
    Routine fetch = FetchSprite(serverData->baseUrl + serverData->more, &fetched);
    co_await fetch;
    if (fetched) badge = fetched;
    if (badge) break;
  }
}

void MoreApp::LoadIcons() {
  rts_chiristas->SetActive(IfChristmas);
  txt_ad->SetActive(IfShowAdTxt);
  if (IfChristmas) {
    ba_l->GetNode().SetActive(false);
    ba_r->GetNode().SetActive(false);
    return LoadChristmasListData();
  }
  const int taken = LoadSingleListData(IfRightFirst, 0);
  // When the main list has taken them all, the second repeats the last app.
  const int last = static_cast<int>(serverData->apps.size()) - 1;
  if (IfShowSubList) LoadSingleListData(!IfRightFirst, std::max(0, std::min(taken, last)));
}

int MoreApp::LoadSingleListData(bool right, int first) {
  BaseAdapter& list = right ? *ba_r : *ba_l;
  UiRect& rect = *list.GetNode().Require<UiRect>();
  if ((right ? Rlayout : Llayout) == EAppIconLayout::Default) {
    rect.SetAnchoredPosition({0, 0});
    return FillList(list, first, IsPad() ? kPlacesOnPad : kPlacesOnPhone);
  }
  const float height = PlaceBetween(rect, right ? RborderRange : LborderRange);
  return FillList(list, first, static_cast<int>(std::floor(height / AppItem::ICON_SIZE.y)));
}

void MoreApp::LoadChristmasListData() {
  UiRect& rect = *rts_chiristas->Require<UiRect>();
  if (ChristmasLayout == EAppIconLayout::Default) {
    rect.SetSize(DefChristSize);
  } else {
    rect.SetSize({rect.Size().x, PlaceBetween(rect, ChristborderRange)});
  }
  FillList(*ba_christmas, 0, static_cast<int>(serverData->apps.size()));
}

int MoreApp::FillList(BaseAdapter& list, int first, int places) {
  const Ref<Sprite> badge = IfShowMoreAppIcon ? Global<SharedBadge>().MoreAppSprite : nullptr;
  BaseAdapter::Items shown;
  for (int i = first; i < first + places && i < std::ssize(serverData->apps); ++i) {
    const ServerData::app& app = serverData->apps[i];
    shown.emplace_back(items_.emplace_back(
        Create<AppItem>(AppItem::Entry{serverData->baseUrl + app.icon, app.link, badge, IfChristmas})));
  }
  list.Init(shown, AdapterReloadType::Clear);
  return static_cast<int>(shown.size());
}

}  // namespace kiru
