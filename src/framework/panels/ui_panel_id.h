#pragma once

#include <array>
#include <string_view>

namespace kiru {

enum class UIPanelID {
  Invalid = 0,
  AllGames = 1,
  MiniGameLoading = 2,
  Init = 3,
  Ticao = 4,  // Gymnastics.
  GameIntro = 5,
  SelectScene = 6,
  Volleyball = 7,
  Bigmap = 8,
  Tennis = 9,
  KiruInteract = 11,
  StartAnim = 12,
  Loading = 13,
  SelectTest = 16,
  Medal = 17,
};

// A panel's layer, from the back.
enum class UIPanelPriorType {
  Invalid,
  HideAll,  // Disposes the whole stack and becomes its bottom.
  Normal,
  PopUp,
  Overlay,  // Shown above everything, outside the stack.
};

enum class EUIpanelCloseType {
  Invalid,
  Default,  // Moved off the screen, and kept for the next showing.
  Dispose,  // Destroyed.
};

struct PanelInfo {
  UIPanelID id;
  UIPanelPriorType PriorType;
  std::string_view path;

  // The last step of the path, such as "UIInit".
  constexpr std::string_view Name() const { return path.substr(path.rfind('/') + 1); }
};

inline constexpr auto kPanels = std::to_array<PanelInfo>({
    {UIPanelID::Invalid, UIPanelPriorType::HideAll, ""},
    {UIPanelID::AllGames, UIPanelPriorType::PopUp, "ui/UIAllGames/UIAllGames"},
    {UIPanelID::MiniGameLoading, UIPanelPriorType::Overlay, "ui/UIMiniGameLoading/UIMiniGameLoading"},
    {UIPanelID::Init, UIPanelPriorType::HideAll, "ui/UIInit/UIInit"},
    {UIPanelID::Ticao, UIPanelPriorType::Normal, "ui/UIGameTicao/UIGameTicao"},
    {UIPanelID::GameIntro, UIPanelPriorType::Normal, "ui/UIGameIntro/UIGameIntro"},
    {UIPanelID::SelectScene, UIPanelPriorType::Normal, "ui/UISelectScene/UISelectScene"},
    {UIPanelID::Volleyball, UIPanelPriorType::Normal, "ui/UIVolleyball/uiVolleyball"},
    {UIPanelID::Bigmap, UIPanelPriorType::Normal, "ui/UIBigmap/UIBigmap"},
    {UIPanelID::Tennis, UIPanelPriorType::Normal, "ui/UITennis/UITennis"},
    {UIPanelID::KiruInteract, UIPanelPriorType::HideAll, "ui/UIKiruInteract/UIKiruInteract"},
    {UIPanelID::StartAnim, UIPanelPriorType::HideAll, "ui/UIStartAnim/UIStartAnim"},
    {UIPanelID::Loading, UIPanelPriorType::PopUp, "ui/uiloading/UILoading"},
    {UIPanelID::SelectTest, UIPanelPriorType::Normal, "ui/UISelectTest/UISelectTest"},
    {UIPanelID::Medal, UIPanelPriorType::PopUp, "ui/UIGetMedal/UIGetMedal"},
});

// The line of Invalid for a number that is no panel.
constexpr const PanelInfo& InfoOf(UIPanelID id) {
  for (const PanelInfo& info : kPanels) {
    if (info.id == id) return info;
  }
  return kPanels.front();
}

constexpr UIPanelPriorType GetPanelPriorByID(UIPanelID id) { return InfoOf(id).PriorType; }

}  // namespace kiru
