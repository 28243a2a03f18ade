#pragma once

#include <optional>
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
  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override { items_.clear(); }

  Routine LoadRoutine();
  Routine GetServerConfig();
  Routine LoadMoreApp();
  void LoadIcons();
  // Gives the number of apps that it has taken.
  int LoadSingleListData(bool right, int first);
  void LoadChristmasListData();
  int FillList(BaseAdapter& list, int first, int places);

  std::optional<ServerData> serverData;
  Ref<BaseAdapter> ba_l, ba_r, ba_christmas;
  Ref<Node> rts_chiristas, txt_ad;
  std::vector<Owned<AppItem>> items_;
  bool settled_ = false;
};

}  // namespace kiru
