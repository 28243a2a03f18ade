#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/script.h"
#include "minigames/standalone/progress_listeners.h"

namespace kiru {

class Text;
struct SceneOperation;

// The scene "loadingscene", kept across loads: it fakes the first nine tenths of the progress for a set time,
// then loads the chosen game as the only scene and shows that load's real progress. Eight of the games have a
// little picture of their own that moves along.
class MiniGameLoading final : public Script {
 public:
  // Empty until a loading scene has started.
  static Ref<MiniGameLoading> Instance();

  // `index` is the sign's on the select board.
  void LoadScene(std::string sceneName, int index);
  void SetProgress(float progress);

  void Describe(Fields& fields) override;

 private:
  static constexpr float kFakeShare = 0.9f;
  static constexpr float kBarScale = 121.8f;

  void OnStart() override;
  void OnUpdate() override;
  void OnLoaded(const SceneOperation* loaded);

  TiCaoProgress ticaoProgress;
  PingPangProgress pingpangProgress;
  ArrowProgress arrowProgress;
  SwimProgress swimProgress;
  BaseBallProgress baseBallProgress;
  BaseBallProgress footBallProgress;
  BaseBallProgress basketBallProgress;
  VolleyballProgress volleyballProgress;

  Ref<Node> ProgressBar;
  Ref<Text> Progress;
  float FakeLoadTimes = 1;
  float times = 0;
  float fakeProgress = 0;
  bool isLoading = false;
  std::string nextSceneName;
  std::shared_ptr<SceneOperation> operation;
  // By sign; a sign with no picture of its own has none.
  std::array<IProgressListener*, 13> progressListeners{};
  IProgressListener* currentListener = nullptr;
};

}  // namespace kiru
