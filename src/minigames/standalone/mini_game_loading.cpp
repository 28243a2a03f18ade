/*
 * Shows one progress bar for the two phases of a scene change. LoadScene resets the bar and picks
 * the sign's picture, OnUpdate fills the bar by the clock, then starts the real load and maps it
 * onto the last tenth, and OnLoaded hides the node. The node must outlive the scene it is
 * replacing, so it is kept across loads, and the select page finds it through Instance.
 */
#include "minigames/standalone/mini_game_loading.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace kiru {
namespace {

struct CurrentLoading {
  Ref<MiniGameLoading> instance;
};

// The listeners that LoadScene switches off: every sign's but the last.
constexpr size_t kSwitchedOff = 12;

}  // namespace

Ref<MiniGameLoading> MiniGameLoading::Instance() { return Global<CurrentLoading>().instance; }

void MiniGameLoading::Describe(Fields& fields) {
  fields("ticaoProgress", ticaoProgress);
  fields("pingpangProgress", pingpangProgress);
  fields("arrowProgress", arrowProgress);
  fields("swimProgress", swimProgress);
  fields("baseBallProgress", baseBallProgress);
  fields("footBallProgress", footBallProgress);
  fields("basketBallProgress", basketBallProgress);
  fields("volleyballProgress", volleyballProgress);
  fields("ProgressBar", ProgressBar);
  fields("Progress", Progress);
  fields("FakeLoadTimes", FakeLoadTimes);
}

void MiniGameLoading::OnStart() {
  Scenes().KeepAcrossLoads(GetNode());
  // The gymnast registers its armature listener under this owner at its first Active(true), so the
  // owner must be set before a load begins.
  ticaoProgress.owner = this;
  // The position is the sign's index: 4 is the arrow and 10 the volleyball.
  progressListeners = {&ticaoProgress,
                       &pingpangProgress,
                       nullptr,
                       nullptr,
                       &arrowProgress,
                       &swimProgress,
                       &baseBallProgress,
                       &footBallProgress,
                       &basketBallProgress,
                       nullptr,
                       &volleyballProgress,
                       nullptr,
                       nullptr};
  Global<CurrentLoading>().instance = this;
  GetNode().SetActive(false);
}

void MiniGameLoading::LoadScene(std::string sceneName, int index) {
  GetNode().SetActive(true);
  for (size_t i = 0; i < kSwitchedOff; ++i) {
    if (progressListeners[i] && static_cast<int>(i) != index) progressListeners[i]->Active(false);
  }
  // An index outside 0 to 12 makes at() throw, a negative one too, as the cast turns it into a
  // huge number.
  currentListener = progressListeners.at(static_cast<size_t>(index));
  if (currentListener) currentListener->Active(true);
  nextSceneName = std::move(sceneName);
  Progress->SetText("0");
  const Vec3 scale = ProgressBar->LocalScale();
  // Only x is the bar's length; y and z keep the values they had.
  ProgressBar->SetLocalScale({0, scale.y, scale.z});
  fakeProgress = 0;
  times = 0;
  isLoading = true;
}

void MiniGameLoading::OnUpdate() {
  if (isLoading) {
    times += Time().Delta();
    if (times >= FakeLoadTimes) {
      // Held at the full time, so that a long last frame still ends the faked part at exactly 0.9.
      times = FakeLoadTimes;
      isLoading = false;
    }
    fakeProgress = times / FakeLoadTimes;
    SetProgress(fakeProgress * kFakeShare);
    // True only in the frame in which the faked part ran out, so each LoadScene starts one load.
    if (!isLoading) {
      operation = Scenes().Load(nextSceneName);
      // The operation holds its listeners, so the listener must not hold the operation.
      operation->completed.Add(this, [this, started = operation.get()] { OnLoaded(started); });
    }
  }
  // A real progress of 0.5 shows as 0.95, from 0.5 * 0.1 + 0.9.
  if (operation && !operation->isDone) SetProgress(operation->progress * (1 - kFakeShare) + kFakeShare);
}

void MiniGameLoading::OnLoaded(const SceneOperation* loaded) {
  // A load that ends after a newer one has replaced it must not hide the page. The pointer is only
  // compared, never followed.
  if (loaded != operation.get()) return;
  if (currentListener) currentListener->Active(false);
  GetNode().SetActive(false);
  // Lets go of the finished operation, so that OnUpdate has nothing to show until the next load.
  operation.reset();
}

void MiniGameLoading::SetProgress(float progress) {
  const Vec3 scale = ProgressBar->LocalScale();
  ProgressBar->SetLocalScale({progress * kBarScale, scale.y, scale.z});
  // The cast cuts the fraction off: 0.456 shows 45.
  Progress->SetText(std::to_string(static_cast<int>(progress * 100)));
  if (currentListener) currentListener->SetProgress(progress);
}

}  // namespace kiru
