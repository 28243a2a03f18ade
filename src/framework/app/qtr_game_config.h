#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

// Fixed values of the sports venues and mini-games.
namespace kiru::QTRGameConfig {

inline constexpr float POOL_COLOR_CHANGE_DUARAION = 3;
inline constexpr std::string_view MINIGAME_LOADINGICON_PATH = "ui/UIMiniGameLoading/tex/game/";
inline constexpr std::string_view GAMEINTRO_DB_PATH = "ui/UIGameIntro/";
inline constexpr std::string_view RESPAGE_CAMERA_TAG = "ResPageCamera";
inline constexpr int MINIGAME_MAX_ROUND_SCORE = 3;

// By colour id; look one up with at().
inline constexpr std::array PoolColorDict{Color::Hex(0x3ADCED), Color::Hex(0xCC92FF), Color::Hex(0x2AD3AA),
                                          Color::Hex(0xFF8AD8)};

// The folder of the games' name pictures for a language key.
constexpr std::string_view MinigameIntroNamePathDict(std::string_view languageKey) {
  return languageKey == "cn" ? "ui/UIGameIntro/tex/name/cn/" : "ui/UIGameIntro/tex/name/en/";
}

}  // namespace kiru::QTRGameConfig
