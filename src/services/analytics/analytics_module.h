#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "framework/app/i_module.h"

namespace kiru {

class AnalyticsLog;

// Counts what is played, and for how long. Events are dropped, not queued, until the log is open, which
// without the setting "analyticsFile" is never.
class AnalyticsModule : public IModule {
 public:
  AnalyticsModule();
  ~AnalyticsModule() override;

  void Start() override;
  // Whether events are being written.
  bool isAnalyticsInit() const { return log_ != nullptr; }

  // The title's start button.
  void LogEnterGameTimes();
  // The HUD's button to the mini-game hub.
  void LogBtnMinigameClickTimes();
  // Both take the scene row's name. An exit without an entry is ignored.
  void EnterScene(std::string_view sceneName);
  void ExitScene(std::string_view sceneName);
  void MinigameEnterTimes(std::string_view name);

  void LogEvent(std::string_view eventName);
  void LogEvent(std::string_view eventName, std::string_view parameterName, float parameterValue);
  void SetUserProperty(std::string_view eventName, std::string_view val);

 private:
  Routine InitAnalyticsRoutine();

  RoutineHandle InitRoutine;
  std::unique_ptr<AnalyticsLog> log_;
  // The real time at which each scene was entered.
  std::map<std::string, float> SceneStayDict;
};

AnalyticsModule& Analytics();

}  // namespace kiru
