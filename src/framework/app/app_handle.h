#pragma once

#include <string_view>
#include <vector>

#include "framework/app/i_module.h"
#include "framework/util/dk_value.h"

namespace kiru {

// The module host: creates, starts and ticks the service modules, and speaks the lines that are heard once a
// run.
class AppHandle : public Object {
 public:
  // Ends with the title panel on the screen.
  void Start();
  void Update();
  void DebugGui();
  void OnFocusChange(bool focus);
  // Nothing is saved or let go at a pause or at the end: every owner saves as its data changes. The app root
  // calls none of these.
  void LateTick() {}
  void OnAppPause(bool /*paused*/) {}
  void OnAppQuit() {}

  // The callbacks of a store's or a server's bridge, which this game has none of. They do nothing.
  void InitRealChannel(std::string_view /*para*/) {}
  void Login(std::string_view /*para*/) {}
  void LogOut(std::string_view /*para*/) {}
  void OnCheckAsset(std::string_view /*para*/) {}
  void OnCheckVersion(std::string_view /*para*/) {}
  void OnGetServerList(std::string_view /*para*/) {}
  void OnPause(std::string_view /*para*/) {}
  void RegisterNotifications(std::string_view /*para*/) {}

  // Whether that localizationAudio row has been spoken in this run.
  bool HasSpoken(int voiceLineId) const;

 private:
  void AudioEventCheckingHandle(bool open) { IfCheckingAudio = open; }
  void GameCommonAudioEventHandle(int voiceLineId) { SpeakOnce(voiceLineId, {}); }
  void GameCommonAudioEventWithFinishHandle(const DKValue<int, Action>& line) {
    SpeakOnce(line.key, line.value);
  }
  void SpeakOnce(int voiceLineId, Action finishHandle);

  Ref<IModule> assets_, gui_, audio_, ads_, analytics_;
  std::vector<int> OnceAudios;
  bool IfCheckingAudio = true;
};

AppHandle& AppHost();

}  // namespace kiru
