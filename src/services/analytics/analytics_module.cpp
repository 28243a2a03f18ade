#include "services/analytics/analytics_module.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/analytics_log.h"
#include "platform/settings.h"

namespace kiru {
namespace {

constexpr const char* ENTER_GAME_EVENT = "开始游戏点击次数";                // Taps on "start".
constexpr const char* MINIGAME_BTN_CLICK_EVENT = "小游戏选择按钮点击次数";  // Taps on the hub's button.
constexpr const char* SCENE_ENTER_SUFFIX = "进入";                          // Entered.
constexpr const char* SCENE_EXIT_SUFFIX = "退出";                           // Left.
constexpr const char* SCENE_STAY_EVENT = "time";
constexpr const char* MINIGAME_ENTER_FORMAT = "{0}小游戏进入次数";  // Entries into that mini-game.

}  // namespace

AnalyticsModule::AnalyticsModule() = default;
AnalyticsModule::~AnalyticsModule() = default;

void AnalyticsModule::Start() { InitRoutine = StartRoutine(*this, InitAnalyticsRoutine()); }

Routine AnalyticsModule::InitAnalyticsRoutine() {
  log_.reset();
  co_await NextFrame{};
  const std::string& path = Global<Settings>().analyticsFile;
  if (path.empty()) co_return;
  auto log = std::make_unique<AnalyticsLog>();
  if (const std::string refusal = log->Open(path); refusal.empty()) {
    log_ = std::move(log);
  } else {
    Warn("cannot write analytics to {}: {}", path, refusal);
  }
}

void AnalyticsModule::LogEnterGameTimes() { LogEvent(ENTER_GAME_EVENT); }

void AnalyticsModule::LogBtnMinigameClickTimes() { LogEvent(MINIGAME_BTN_CLICK_EVENT); }

void AnalyticsModule::EnterScene(std::string_view sceneName) {
  const std::string name(sceneName);
  SceneStayDict[name] = Time().RealNow();
  LogEvent(name + SCENE_ENTER_SUFFIX);
  Log("scene {} entered", name);
}

void AnalyticsModule::ExitScene(std::string_view sceneName) {
  const auto entry = SceneStayDict.extract(std::string(sceneName));
  if (!entry) return;
  const float stay = Time().RealNow() - entry.mapped();
  LogEvent(sceneName, SCENE_STAY_EVENT, stay);
  LogEvent(entry.key() + SCENE_EXIT_SUFFIX);
  Log("scene {} left after {:.1f} s", entry.key(), stay);
}

void AnalyticsModule::MinigameEnterTimes(std::string_view name) {
  LogEvent(fmt::format(MINIGAME_ENTER_FORMAT, name));
}

void AnalyticsModule::LogEvent(std::string_view eventName) {
  if (isAnalyticsInit()) log_->LogEvent(eventName);
}

void AnalyticsModule::LogEvent(std::string_view eventName, std::string_view parameterName,
                               float parameterValue) {
  if (isAnalyticsInit()) log_->LogEvent(eventName, parameterName, parameterValue);
}

void AnalyticsModule::SetUserProperty(std::string_view eventName, std::string_view val) {
  if (isAnalyticsInit()) log_->SetUserProperty(eventName, val);
}

AnalyticsModule& Analytics() { return Global<AnalyticsModule>(); }

}  // namespace kiru
