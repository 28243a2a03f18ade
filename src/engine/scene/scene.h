#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace kiru {

// Nodes that are loaded and unloaded together.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  std::vector<Ref<Node>> Roots() const { return {roots_.begin(), roots_.end()}; }

 private:
  friend class Node;
  friend class SceneManager;
  Node& AppendRoot(Owned<Node> root);
  void OnDestroy() override;

  std::string name_;
  std::vector<Owned<Node>> roots_;
};

// Single replaces every loaded scene and becomes the main one; Additive goes on top.
enum class LoadMode { Single, Additive };

// A load or unload that has been asked for. It happens at the start of a later frame, in the order of asking.
struct SceneOperation {
  // A load waits at kReadyProgress for as long as allowActivation is false.
  static constexpr float kReadyProgress = 0.9f;
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
  // Raised after the creation callbacks, or after the last node has gone.
  Signal<> completed;
};

class SceneManager final : public Object {
 public:
  // Loads the template "scenes/<name>". Throws at once when there is none. A Single load that fails when
  // its frame comes leaves the game nothing it means to show, so that failure ends the frame, and the game,
  // with an Error rather than a report.
  std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
  // Does nothing when no such scene is loaded by then.
  std::shared_ptr<SceneOperation> Unload(std::string_view name);

  // In the order of loading.
  std::vector<Ref<Scene>> Loaded() const { return {loaded_.begin(), loaded_.end()}; }
  Ref<Scene> Find(std::string_view name) const;
  // Where nodes with no parent go: the scene last loaded as Single, or a nameless one before that.
  Scene& Main();
  // Makes the node a root that no load or unload touches.
  void KeepAcrossLoads(Node& node);
  // The roots of every scene, the one loaded last first, and then those kept across loads.
  std::vector<Ref<Node>> AllRoots() const;

  // These search active nodes in the order of AllRoots, and are too slow for every frame.
  Ref<Node> FindByTag(std::string_view tag) const;
  // A name, or a path that begins at any depth.
  Ref<Node> FindNode(std::string_view path) const;
  template <class T>
  Ref<T> FindComponent() const {
    for (const Ref<Node>& root : AllRoots()) {
      if (const Ref<T> found = root->IsActive() ? root->GetInChildren<T>() : nullptr) return found;
    }
    return {};
  }

  // After the scene's creation callbacks and before its start callbacks.
  Signal<Scene&> sceneLoaded;

  // For the engine, once a frame.
  void RunOperations();

 private:
  struct Request {
    std::shared_ptr<SceneOperation> operation;
    Action perform;
    // Empty unless its failure is the end of the game; then the scene's name.
    std::string essential;
  };
  std::shared_ptr<SceneOperation> Ask(Action perform, std::string essential = "");
  void LoadNow(const std::string& name, LoadMode mode);
  void UnloadNow(Scene& scene);
  void UnloadAll();
  void OnDestroy() override;

  std::vector<Owned<Scene>> loaded_;
  Owned<Scene> kept_ = Create<Scene>("");
  std::vector<Request> requests_;
};

inline SceneManager& Scenes() { return Global<SceneManager>(); }

}  // namespace kiru
