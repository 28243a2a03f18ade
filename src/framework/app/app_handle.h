#pragma once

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
