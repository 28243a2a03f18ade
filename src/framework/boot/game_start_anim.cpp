/*
 * Runs the boot: GameReady settles consent and enables GameStartAnim, which shows the logos in a
 * chain where the end of one starts the next. The last one raises animFinished, and HandOver then
 * loads "Main", either at once or after a splash ad. The ad's callbacks only set a shared flag
 * that a routine polls each frame, so the scene load happens in the routine and not in a callback.
 */
#include "framework/boot/game_start_anim.h"

#include <atomic>
#include <memory>

#include "engine/anim/armature.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/app/app_hooks.h"
#include "framework/app/game_config.h"
#include "framework/boot/store_version.h"
#include "framework/time/routine_utils.h"
#include "framework/util/while_alive.h"

namespace kiru {
namespace {

constexpr std::string_view kMainScene = "Main";
// Hd is huodong: the animation that a figure plays by itself.
constexpr std::string_view kFirstLogoAnimation = "hd_1";
constexpr std::string_view kLogoAnimation = "hd";
constexpr float kFirstLogoDelay = 0.1f;
constexpr float kSpareLogoDelay = 1.17f;
constexpr float kSplashTimeoutSeconds = 6;

enum class SplashStep { Waiting, Finished, Failed };

void Hide(Ref<Armature> logo) { logo->GetNode().SetActive(false); }

void Show(Ref<Armature> logo, std::string_view animation) {
  logo->GetNode().SetActive(true);
  logo->Play(animation, 1);
}

void LoadMain() { Scenes().Load(kMainScene); }

// The ad may report from another thread, inside the call, twice, or after the boot scene has gone.
Routine AdmobSplashRoutine(Action finishHandle) {
  // Shared ownership keeps the flag valid for a callback that comes after this routine has ended.
  const auto admobProcess = std::make_shared<std::atomic<SplashStep>>(SplashStep::Waiting);
  // Only the first report counts.
  const auto settle = [admobProcess](SplashStep step) {
    SplashStep waiting = SplashStep::Waiting;
    admobProcess->compare_exchange_strong(waiting, step);
  };
  Log("start show splash ad ");
  // The time limit is only passed on. The loop below has none of its own, so the hook must call
  // one of the two callbacks.
  Global<AppHooks>().showSplashAd(
      kSplashTimeoutSeconds, [settle] { settle(SplashStep::Finished); },
      [settle] { settle(SplashStep::Failed); });
  // The wait comes before the first test, so even a report made inside the call above is acted on
  // in the next frame at the earliest.
  do {
    co_await NextFrame{};
  } while (*admobProcess == SplashStep::Waiting);
  Log("{}", *admobProcess == SplashStep::Finished ? "Splash Complete" : "the splash ad failed");
  // Runs after a failed ad too, since the game has to reach "Main" either way.
  finishHandle();
}

}  // namespace

void GameStartAnim::Describe(Fields& fields) {
  fields("stage", stage_);
  fields("UAC_zintoray", UAC_zintoray);
  fields("UAC_mivolen", UAC_mivolen);
  fields("UAC_kiruword", UAC_kiruword);
  fields("UAC_qiu", UAC_qiu);
  fields("ifSplash", ifSplash);
}

void GameStartAnim::OnStart() {
  if (const Action& initAds = Global<AppHooks>().initAds) Guarded("starting the ads", initAds);
  stage_->SetActive(true);
  animFinished.Add(this, &GameStartAnim::HandOver);
  // UAC_zintoray is not in this list, because LogoRoutine shows it after 0.1 seconds.
  for (const Ref<Armature>& logo : {UAC_qiu, UAC_mivolen, UAC_kiruword}) Hide(logo);

  UAC_zintoray->OnComplete.Add(this, [this] {
    Hide(UAC_zintoray);
    Show(UAC_mivolen, kLogoAnimation);
  });
  UAC_mivolen->OnComplete.Add(this, [this] {
    Hide(UAC_mivolen);
    Show(UAC_kiruword, kLogoAnimation);
  });
  UAC_kiruword->OnComplete.Add(this, &GameStartAnim::FinishLogos);
  UAC_qiu->OnComplete.Add(this, [this] { Hide(UAC_qiu); });
  StartRoutine(*this, LogoRoutine());
}

Routine GameStartAnim::LogoRoutine() {
  co_await Seconds{kFirstLogoDelay};
  Show(UAC_zintoray, kFirstLogoAnimation);
  GetNode().Require<AudioSource>()->SetEnabled(true);
}

void GameStartAnim::FinishLogos() {
  Hide(UAC_kiruword);
  GetNode().SetActive(false);
  animFinished.Raise();
}

void GameStartAnim::HandOver() {
  // ifSplash is read here and nowhere later, so a store answer that arrives after this point has
  // no effect on this boot.
  if (ifSplash || !Global<AppHooks>().showSplashAd) return LoadMain();
  // This node is switched off by now, and could not run a routine.
  StartRoutine(*Node::Make("")->Add<RoutineProxy>(), AdmobSplashRoutine(LoadMain));
}

Routine GameStartAnim::PlayMivolen() {
  co_await Seconds{kSpareLogoDelay};
  Show(UAC_qiu, kLogoAnimation);
}

void GameStartAnim::GetVersionState() {
  const auto& lookUp = Global<AppHooks>().lookUpStoreRecord;
  if (!lookUp) return;
  // The answer may come when this component is gone, so the callback holds a Ref that it tests
  // first, not a bare pointer.
  lookUp([self = Ref<GameStartAnim>(this)](std::string record) {
    if (self && IsNewerThanStore(GameConfig::APP_VERSION, record)) self->ifSplash = false;
  });
}

void GameReady::Describe(Fields& fields) { fields("starthandle", starthandle); }

void GameReady::OnStart() {
  const Action begin = WhileAlive(*this, [this] { starthandle->SetEnabled(true); });
  const auto& askTrackingConsent = Global<AppHooks>().askTrackingConsent;
  // Without a hook there is no answer to wait for, so the logos begin at once.
  askTrackingConsent ? askTrackingConsent(begin) : begin();
}

}  // namespace kiru
