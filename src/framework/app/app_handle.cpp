/*
 * Gathers the service modules, starts them in a fixed order and passes frame, debug and focus
 * calls on to them. Audio events that arrive through the dispatcher end in SpeakOnce, which
 * remembers the voice lines already played.
 */
#include "framework/app/app_handle.h"

#include <algorithm>

#include "framework/app/app_hooks.h"
#include "framework/app/assetbundle_module.h"
#include "framework/audio/audio_module.h"
#include "framework/data/data_manager.h"
#include "framework/data/localization.h"
#include "framework/events/game_event_dispatcher.h"
#include "framework/panels/gui_module.h"

namespace kiru {
namespace {

// Calls go out in list order, and modules whose hook was left empty are skipped. The member
// pointer still reaches the override of each module.
void CallEach(std::initializer_list<Ref<IModule>> modules, void (IModule::*operation)()) {
  for (const Ref<IModule>& module : modules) {
    if (module) (*module.*operation)();
  }
}

}  // namespace

void AppHandle::Start() {
  const AppHooks& hooks = Global<AppHooks>();
  assets_ = Global<AssetbundleModule>();
  gui_ = Gui();
  audio_ = Audio();
  if (hooks.adsModule) ads_ = hooks.adsModule();
  if (hooks.analyticsModule) analytics_ = hooks.analyticsModule();
  // The references must be filled by now, because empty ones are passed over without a word.
  CallEach({assets_, audio_, gui_, ads_, analytics_}, &IModule::Start);

  Events().AddEventListener<EGameEvent::GAME_AUDIO_EVENT_CHECK_STATE>(this,
                                                                      &AppHandle::AudioEventCheckingHandle);
  Events().AddEventListener<EGameEvent::GAME_COMMON_AUDIO_EVENT>(this,
                                                                 &AppHandle::GameCommonAudioEventHandle);
  Events().AddEventListener<EGameEvent::GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE>(
      this, &AppHandle::GameCommonAudioEventWithFinishHandle);
  IfCheckingAudio = true;

  Gui().ShowPanel(UIPanelID::Init);
}

// Ads and analytics get no frame update, only Start and DebugGui, and ads the focus changes.
void AppHandle::Update() { CallEach({assets_, audio_, gui_}, &IModule::Update); }

void AppHandle::DebugGui() { CallEach({assets_, audio_, gui_, ads_, analytics_}, &IModule::DebugGui); }

void AppHandle::OnFocusChange(bool focus) {
  if (ads_) ads_->OnFocusChange(focus);
}

bool AppHandle::HasSpoken(int voiceLineId) const { return std::ranges::count(OnceAudios, voiceLineId) > 0; }

void AppHandle::SpeakOnce(int voiceLineId, Action finishHandle) {
  // A line refused here is not recorded, so one that comes while checking is off can still be
  // spoken later. Its finishHandle is not called.
  if (!IfCheckingAudio || HasSpoken(voiceLineId)) return;
  const localizationAudioItem* line = Tables().GetLocalizationAudioItemByID(voiceLineId);
  if (!line) return;
  // Recorded before playing, so a repeated request raised from within PlaySound is already turned
  // away.
  OnceAudios.push_back(voiceLineId);
  Audio().PlaySound(Localized(*line), std::move(finishHandle));
}

AppHandle& AppHost() { return Global<AppHandle>(); }

}  // namespace kiru
