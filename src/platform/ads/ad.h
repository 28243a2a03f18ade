#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace kiru {

enum class AdFormat { Banner, Interstitial, Rewarded, Splash, AppOpen };
enum class AdReport { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

// One ad, good for one load and one show. A network derives from it; this base turns whatever the network
// reports into something a caller can rely on:
//  - every signal is raised on the main thread, possibly inside `Load` or `Show`, and none after `Destroy`;
//  - a load gets at most one answer, and may get none;
//  - a full-screen show ends with exactly one `OnClosed`, also when it fails or never opens.
class Ad : public Object {
 public:
  // Real time.
  static constexpr float kSecondsToOpen = 3;

  explicit Ad(AdFormat format) : format_(format) {}

  void Load();
  // A banner may be shown before it has loaded, hidden, and shown again.
  void Show();
  virtual void Hide() {}

  AdFormat Format() const { return format_; }
  bool IsLoading() const { return stage_ == Stage::Loading; }
  bool IsLoaded() const { return stage_ == Stage::Loaded; }
  // Whether a full-screen ad is up, or on its way up.
  static bool AnyCoversScreen();

  Signal<> OnLoaded, OnFailedToLoad, OnOpening, OnFailedToShow, OnEarnedReward, OnClosed;

 protected:
  using Reporter = std::function<void(AdReport)>;

  virtual void StartLoad() = 0;
  virtual void StartShow() = 0;

  // Main thread only.
  void Report(AdReport report);
  // Reports in the next frame. It may be called on any thread, also when the ad has gone.
  Reporter MakeReporter();

 private:
  enum class Stage { Fresh, Loading, Loaded, Failed, Opening, Open, Closed };

  bool IsShowing() const { return stage_ == Stage::Opening || stage_ == Stage::Open; }
  void ReportLoad(bool loaded);
  void Close();

  AdFormat format_;
  Stage stage_ = Stage::Fresh;
};

}  // namespace kiru
