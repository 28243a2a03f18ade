/*
 * Shows a game's card and leaves it in one of two ways: a timer enters the game, or the back
 * button returns to where the child came from. Both hand their action to FadeThrough, which
 * accepts the first and lets CloseCtrlRoutine run it behind the cover before the panel closes.
 * OnShow stops the music and announces the move into the game, and returnToVenue_ reverses both.
 */
#include "minigames/hub/ui_game_intro.h"

#include "engine/anim/armature.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/app/qtr_game_config.h"
#include "framework/audio/audio_module.h"
#include "framework/data/rows.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "minigames/frame/game_ids.h"
#include "minigames/frame/game_pictures.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/play_through.h"

namespace kiru {
namespace {

constexpr RealSeconds WIN_DELAY_DURATION{3};
constexpr Seconds LoadingWait{0.5f};
constexpr Color TRANSPARENT_COLOR{1, 1, 1, 0.01f};
constexpr std::string_view FADEIN_ANIM_NAME = "fadein";
constexpr std::string_view FADEOUT_ANIM_NAME = "fadeout";

}  // namespace

void UIGameIntro::OnInit() {
  main = GetNode().Require("main");
  go_mask = GetNode().Require("mask");
  go_masked = GetNode().Require("masked");
  const Ref<Node> btn_back = main->Require("btn_back");
  for (const Ref<Node>& hidden : {go_mask, go_masked, btn_back}) hidden->SetActive(false);
  UUIEventMultListener::Get(btn_back)->OnClick.Add(this, &UIGameIntro::BtnBackHandle);
}

void UIGameIntro::OnShow(const PanelArgs& args) {
  UIBase::OnShow(args);
  const DGameIntro* data = args.Get<DGameIntro>();
  if (!data) return;

  const miniGameItem& game = MiniGameRow(data->miniGameId);
  main->Require<Image>("name")->SetSpriteAtNativeSize(NamePicture(game));
  main->Require<Image>("icon/target")->SetSpriteAtNativeSize(TransitionPicture(game));
  const Ref<Node> preview =
      Instantiate(std::string(QTRGameConfig::GAMEINTRO_DB_PATH) + game.dbAnimPath, main->Require("anim"));
  preview->SetLocalPosition({});
  preview->SetLocalEuler({});
  preview->SetLocalScale(1);

  // The current track is captured before the music is stopped below; read any later, there would
  // be nothing to restore.
  returnToVenue_ = [curBgmId = Audio().CurBgmId()] {
    if (curBgmId != kNoSound) Audio().PlayBgm(curBgmId);
    Events().Dispatch<QTRGameEvent::MINIGAME_BACK_KIRUSCENE>();
  };
  Audio().PlayBgm(kNoSound);
  Events().Dispatch<QTRGameEvent::KIRUSCENE_TO_MINIGAME>();

  // The gymnast's preview plays by itself.
  if (game.id != MiniGameId::kGymnastics) {
    WinRoutine = StartRoutine(
        *this, DBAnimRoutine(preview->GetInChildren<Armature>(Include::Inactive), game.relatedStrVals));
  }
  CtrlRoutine = StartRoutine(*this, WinCtrlRoutine(data->middleLoadHandle));
}

void UIGameIntro::OnClose() {
  UIBase::OnClose();
  // WinRoutine is not started for the gymnast, nor CloseRoutine before a fade, yet Stop is called
  // on all three.
  for (const RoutineHandle& routine : {WinRoutine, CtrlRoutine, CloseRoutine}) routine.Stop();
  adRoutine.Stop();
}

Routine UIGameIntro::DBAnimRoutine(Ref<Armature> preview, std::vector<std::string> animations) {
  // An empty list ends the routine here. Looping on it would spin without reaching a co_await and
  // hang the frame.
  while (!animations.empty()) {
    for (const std::string& animation : animations) {
      preview->Play(animation, 1);
      // The wait comes before the test, so each animation yields at least one frame even if it is
      // not playing afterwards.
      do {
        co_await NextFrame{};
      } while (preview->IsPlaying());
    }
  }
}

Routine UIGameIntro::WinCtrlRoutine(Action enter) {
  co_await WIN_DELAY_DURATION;
  FadeThrough(std::move(enter));
}

void UIGameIntro::BtnBackHandle() {
  adRoutine.Start(*this, [this] { FadeThrough(returnToVenue_); });
}

void UIGameIntro::FadeThrough(Action behindCover) {
  // The timer and the back button can both arrive. If the back button's request is answered after
  // the timer has begun the fade, its action is dropped, so the child does not enter the game and
  // return at once.
  if (CloseRoutine) return;
  go_mask->SetActive(true);
  go_masked->SetActive(true);
  CloseRoutine = StartRoutine(*this, CloseCtrlRoutine(std::move(behindCover)));
}

Routine UIGameIntro::CloseCtrlRoutine(Action behindCover) {
  const Ref<Animator> amt_main = GetNode().Require<Animator>();
  Routine cover = PlayThrough(amt_main, FADEIN_ANIM_NAME);
  co_await cover;

  // The card is hidden and the background made almost clear while the cover hides the change, so
  // that the fade-out reveals what the action has put behind the panel.
  main->SetActive(false);
  GetNode().Require<Image>("bg")->SetColor(TRANSPARENT_COLOR);
  if (behindCover) behindCover();
  // Gives what the action began half a second before the cover lifts.
  co_await LoadingWait;

  Routine uncover = PlayThrough(amt_main, FADEOUT_ANIM_NAME);
  co_await uncover;
  Gui().ClosePanel(WindowID(), EUIpanelCloseType::Dispose);
}

}  // namespace kiru
