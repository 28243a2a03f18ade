#include "services/promotion/more_app.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/assets/fields.h"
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

constexpr std::string_view kPlatform = "android";
constexpr float kWidestPadAspect = 1.5f;
constexpr int kPlacesOnPad = 5;
constexpr int kPlacesOnPhone = 4;
constexpr int kBadgeTries = 3;

struct MoreAppStatics {
  bool ifPad = false;
  std::string CACHE;
  std::string PLATFORM;
};

MoreAppStatics& Statics() { return Global<MoreAppStatics>(); }

bool IsPad() {
  std::string model = Global<Device>().Model();
  model.erase(0, model.find_first_not_of(" \t"));
  for (char& c : model) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return model.starts_with(MoreApp::PAD_MATCH) || Screen().Aspect() < kWidestPadAspect;
}

// In the form of TIME_FORMAT.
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

bool MoreApp::ifPad() { return Statics().ifPad; }
const std::string& MoreApp::CACHE() { return Statics().CACHE; }
const std::string& MoreApp::PLATFORM() { return Statics().PLATFORM; }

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
  for (const Ref<BaseAdapter>& list : {ba_l, ba_r, ba_christmas})
    list->Bind<AppItem>(&MoreApp::AppInfoDVCallback);
}

void MoreApp::OnStart() { StartRoutine(*this, LoadRoutine()); }

void MoreApp::OnRemove() {
  l_apps.clear();
  r_apps.clear();
  ChristmasList.clear();
}

void MoreApp::AppInfoDVCallback(Ref<Node> view, AppItem& item, int position) {
  item.Obj = view;
  item.index = position;
  item.Init();
  item.LoadData();
}

Routine MoreApp::LoadRoutine() {
  MoreAppStatics& statics = Statics();
  statics.ifPad = IsPad();
  statics.CACHE = CacheStamp();
  statics.PLATFORM = kPlatform;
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
                                   PLATFORM(), CACHE()),
                       &text, kWebSeconds, ServerData::kMostAnswerBytes);
  co_await get;
  if (!text) co_return;
  if (std::optional<ServerData> document = ServerData::Parse(*text)) {
    serverData = std::make_shared<const ServerData>(std::move(*document));
  }
}

Routine MoreApp::LoadMoreApp() {
  SharedPicture& badge = AppItem::MoreAppSprite();
  for (int tries = 0; tries < kBadgeTries; ++tries) {
    SharedPicture fetched;
    Routine fetch = FetchSprite(serverData->baseUrl + serverData->more, &fetched);
    co_await fetch;
    // Icons that show the badge this replaces keep that one until they go.
    if (fetched) badge = std::move(fetched);
    if (badge) break;
  }
}

void MoreApp::LoadIcons() {
  // Shown before it fills, as a list that is switched off makes no views.
  rts_chiristas->SetActive(IfChristmas);
  txt_ad->SetActive(IfShowAdTxt);
  if (IfChristmas) {
    ba_l->GetNode().SetActive(false);
    ba_r->GetNode().SetActive(false);
    LoadChristmasListData();
  } else {
    mainba = IfRightFirst ? ba_r : ba_l;
    subba = IfRightFirst ? ba_l : ba_r;
    const auto listOf = [this](const Ref<BaseAdapter>& ba) { return ba == ba_l ? &l_apps : &r_apps; };
    const auto layoutOf = [this](const Ref<BaseAdapter>& ba) { return ba == ba_l ? Llayout : Rlayout; };
    mainList = listOf(mainba);
    subList = listOf(subba);
    mainLayout = layoutOf(mainba);
    subLayout = layoutOf(subba);
    LoadSingleListData(mainba, *mainList, mainLayout);
    LoadSingleListData(subba, *subList, subLayout);
  }
}

void MoreApp::LoadSingleListData(Ref<BaseAdapter> ba, AppList& list, EAppIconLayout layout) {
  const bool sub = ba == subba;
  if (sub && !IfShowSubList) return;
  // When the main list has taken them all, the second repeats the last app, and with no apps it is empty.
  const int apps = static_cast<int>(serverData->apps.size());
  const int first = sub ? std::max(0, std::min(static_cast<int>(mainList->size()), apps - 1)) : 0;

  UiRect& rect = *ba->GetNode().Require<UiRect>();
  int count = 0;
  switch (layout) {
    case EAppIconLayout::ConstraitBetweenWidgets:
      count = static_cast<int>(
          std::floor(PlaceBetween(rect, ba == ba_l ? LborderRange : RborderRange) / AppItem::ICON_SIZE.y));
      break;
    case EAppIconLayout::Default:
      rect.SetAnchoredPosition({0, 0});
      count = ifPad() ? kPlacesOnPad : kPlacesOnPhone;
      break;
  }
  for (int i = first; i < first + count && i < apps; ++i) list.push_back(MakeItem(serverData->apps[i]));
  ba->Init(list, AdapterReloadType::Clear);
}

void MoreApp::LoadChristmasListData() {
  UiRect& rect = *rts_chiristas->Require<UiRect>();
  switch (ChristmasLayout) {
    case EAppIconLayout::ConstraitBetweenWidgets:
      rect.SetSize({rect.Size().x, PlaceBetween(rect, ChristborderRange)});
      break;
    case EAppIconLayout::Default:
      rect.SetSize(DefChristSize);
      break;
  }
  ChristmasList.clear();
  for (const ServerData::app& app : serverData->apps) ChristmasList.push_back(MakeItem(app));
  ba_christmas->Init(ChristmasList, AdapterReloadType::Clear);
}

Owned<AppItem> MoreApp::MakeItem(const ServerData::app& app) const {
  return Create<AppItem>(serverData, app, IfChristmas, IfShowMoreAppIcon);
}

}  // namespace kiru
