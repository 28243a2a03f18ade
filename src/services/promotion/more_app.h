#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/script.h"
#include "services/promotion/app_item.h"
#include "services/promotion/server_data.h"

namespace kiru {

class BaseAdapter;

// `Default` holds a set number of icons; the other as many as fit between two borders.
enum class EAppIconLayout { Default, ConstraitBetweenWidgets };

constexpr auto EnumNames(EAppIconLayout) {
  using enum EAppIconLayout;
  return std::to_array<EnumName<EAppIconLayout>>(
      {{Default, "Default"}, {ConstraitBetweenWidgets, "ConstraitBetweenWidgets"}});
}

// Icons of our other apps, in a left and a right list or in one seasonal list that scrolls. It shows nothing
// until the endpoint of the setting "moreAppsAddress" has answered, and asks nothing without that setting.
class MoreApp : public Script {
 public:
  // A device whose model begins so is a tablet.
  static constexpr std::string_view PAD_MATCH = "pad";
  // The form of `CACHE`: the hour on the 12-hour clock, the minutes and the seconds, two digits each.
  static constexpr std::string_view TIME_FORMAT = "hhmmss";

  // Shared by every MoreApp, and set again by each as it starts.
  static bool ifPad();
  // Sent as "_cache", so that no cache between here and the endpoint answers for it.
  static const std::string& CACHE();
  static const std::string& PLATFORM();

  void Describe(Fields& fields) override;

  // Whether it has finished, with or without lists. Their icons may still be on their way.
  bool IsSettled() const { return settled_; }

  // Authored. A border range is the top border, then the bottom one.
  bool IfShowMoreAppIcon = false;
  bool IfShowAdTxt = false;
  bool IfChristmas = false;
  Vec2 DefChristSize{207, 1061};
  EAppIconLayout ChristmasLayout = EAppIconLayout::Default;
  Vec2 ChristborderRange{};
  bool IfRightFirst = true;
  bool IfShowSubList = true;
  EAppIconLayout Llayout = EAppIconLayout::ConstraitBetweenWidgets;
  Vec2 LborderRange{};
  EAppIconLayout Rlayout = EAppIconLayout::Default;
  Vec2 RborderRange{};

 private:
  using AppList = std::vector<Owned<AppItem>>;

  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override;

  // Fills an item's view as a list shows it.
  static void AppInfoDVCallback(Ref<Node> view, AppItem& item, int position);

  // The start routine.
  Routine LoadRoutine();
  Routine GetServerConfig();
  Routine LoadMoreApp();
  void LoadIcons();
  void LoadSingleListData(Ref<BaseAdapter> ba, AppList& list, EAppIconLayout layout);
  void LoadChristmasListData();
  Owned<AppItem> MakeItem(const ServerData::app& app) const;

  std::shared_ptr<const ServerData> serverData;
  Ref<BaseAdapter> ba_l, ba_r, ba_christmas;
  Ref<Node> rts_chiristas, txt_ad;
  AppList l_apps, r_apps, ChristmasList;
  // Chosen by LoadIcons: the list that fills first, and the one that goes on from there.
  Ref<BaseAdapter> mainba, subba;
  AppList* mainList = nullptr;
  AppList* subList = nullptr;
  EAppIconLayout mainLayout = EAppIconLayout::Default;
  EAppIconLayout subLayout = EAppIconLayout::Default;
  bool settled_ = false;
};

}  // namespace kiru
