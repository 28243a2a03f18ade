/*
 * Finds a game's pictures by joining a folder to a file name from the game's row and requiring the
 * sprite at that path. Nothing is put between the two parts, so the folder has to bring its own
 * closing slash.
 */
#include "minigames/frame/game_pictures.h"

#include "engine/assets/sprite.h"
#include "framework/app/qtr_game_config.h"
#include "framework/data/localization.h"

namespace kiru {
namespace {

constexpr std::string_view MEDAL_ICON_PATH = "ui/UIAllGames/tex/medal/";
constexpr std::string_view ICON_PATH = "ui/UIAllGames/tex/icon/";

Ref<Sprite> Picture(std::string_view folder, const std::string& name) {
  return Assets().Require<Sprite>(std::string(folder) + name);
}

}  // namespace

Ref<Sprite> MedalPicture(const miniGameItem& game, int medal) {
  // A row needs at least four entries here, since kNoMedalPicture is index 3 and at throws past
  // the end.
  return Picture(MEDAL_ICON_PATH, game.medelpaths.at(medal));
}

Ref<Sprite> HubPicture(const miniGameItem& game) { return Picture(ICON_PATH, game.allgameIconPath); }

Ref<Sprite> TransitionPicture(const miniGameItem& game) {
  return Picture(QTRGameConfig::MINIGAME_LOADINGICON_PATH, game.loadingMiniIcon);
}

Ref<Sprite> NamePicture(const miniGameItem& game) {
  return Picture(QTRGameConfig::MinigameIntroNamePathDict(LanguageKey()), Localized(game));
}

}  // namespace kiru
