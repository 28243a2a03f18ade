/*
 * Runs an ad through its stages and checks reports against the current one, so that a load answer
 * after the show has begun, or a second close, is dropped. Networks can report through
 * MakeReporter, which brings the report to the main thread by way of the queue.
 */
#include "platform/ads/ad.h"

#include <algorithm>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/main_queue.h"
#include "engine/core/routine.h"

namespace kiru {
namespace {

struct FullScreenAds {
  std::vector<Ref<Ad>> shown;
};

Routine AfterRealSeconds(float seconds, Action action) {
  co_await RealSeconds{seconds};
  action();
}

}  // namespace

void Ad::Load() {
  if (stage_ != Stage::Fresh) return;
  stage_ = Stage::Loading;
  StartLoad();
}

void Ad::Show() {
  if (format_ == AdFormat::Banner) return StartShow();
  if (IsShowing()) return;
  // Read before the stage is overwritten. An ad that isn't loaded then goes through Report, which
  // raises OnFailedToShow and OnClosed.
  const bool loaded = IsLoaded();
  stage_ = Stage::Opening;
  if (!loaded) return Report(AdReport::FailedToShow);

  std::vector<Ref<Ad>>& shown = Global<FullScreenAds>().shown;
  // Drops the ads that are gone, so that they don't pile up in the list.
  std::erase_if(shown, [](const Ref<Ad>& ad) { return !ad; });
  shown.push_back(this);
  // Started before StartShow, which may already report. Once the ad has opened or closed, the
  // stage has moved on and the timer does nothing.
  StartRoutine(*this, AfterRealSeconds(kSecondsToOpen, [this] {
    if (stage_ == Stage::Opening) Report(AdReport::FailedToShow);
  }));
  StartShow();
}

bool Ad::AnyCoversScreen() {
  return std::ranges::any_of(Global<FullScreenAds>().shown,
                             [](const Ref<Ad>& ad) { return ad && ad->IsShowing(); });
}

void Ad::Report(AdReport report) {
  if (IsDying()) return;
  switch (report) {
    case AdReport::Loaded:
    case AdReport::FailedToLoad:
      return ReportLoad(report == AdReport::Loaded);
    case AdReport::Opening:
      if (stage_ != Stage::Opening) return;
      stage_ = Stage::Open;
      return OnOpening.Raise();
    case AdReport::FailedToShow:
      if (!IsShowing()) return;
      OnFailedToShow.Raise();
      return Close();
    case AdReport::EarnedReward:
      // Some networks send the reward after the close.
      if (IsShowing() || stage_ == Stage::Closed) OnEarnedReward.Raise();
      return;
    case AdReport::Closed:
      if (IsShowing() || format_ == AdFormat::Banner) Close();
      return;
  }
}

Ad::Reporter Ad::MakeReporter() {
  // The queue is captured here, so the returned function needs no Global on another thread, and
  // `self` is tested when the posted report runs.
  return [queue = Global<MainQueue>(), self = Ref<Ad>(this)](AdReport report) {
    queue.Post([self, report] {
      if (self) self->Report(report);
    });
  };
}

void Ad::ReportLoad(bool loaded) {
  if (!IsLoading()) return;
  stage_ = loaded ? Stage::Loaded : Stage::Failed;
  (loaded ? OnLoaded : OnFailedToLoad).Raise();
}

void Ad::Close() {
  if (IsDying() || stage_ == Stage::Closed) return;
  // Set before the signal, so that a Close from inside a handler returns early.
  stage_ = Stage::Closed;
  OnClosed.Raise();
}

}  // namespace kiru
