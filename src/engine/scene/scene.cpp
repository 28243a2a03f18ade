/*
 * Queues loads and unloads of scenes and carries them out in RunOperations rather than inside the
 * call that asks. Load and Unload add a request through Ask; LoadNow and UnloadNow do the work
 * when it is due. Loaded scenes stand in loaded_ in load order, the front one being the main
 * scene, while kept_ holds the nodes that loading leaves alone.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <ranges>

#include "engine/core/error.h"
#include "engine/scene/template.h"

namespace kiru {
namespace {

std::string ScenePath(std::string_view name) { return fmt::format("scenes/{}", name); }

// The first answer that `find` gives for an active node.
template <class Find>
Ref<Node> SearchActive(const std::vector<Ref<Node>>& roots, Find find) {
  Ref<Node> found;
  for (const Ref<Node>& root : roots) {
    // ForEachInSubtree visits its starting node whatever its flag, so a root that is switched off
    // must be passed over here.
    if (found || !root->IsActive()) continue;
    root->ForEachInSubtree(Include::Active, [&](Node& node) {
      if (!found) found = find(node);
    });
  }
  return found;
}

}  // namespace

Node& Scene::AppendRoot(Owned<Node> root) {
  root->SetScene(this);
  root->MarkWorldStale();
  return *roots_.emplace_back(std::move(root));
}

void Scene::OnDestroy() {
  // Callbacks may add roots while the others go.
  while (!roots_.empty()) roots_.front()->Destroy();
}

std::shared_ptr<SceneOperation> SceneManager::Load(std::string_view name, LoadMode mode) {
  if (!Assets().GetPack().Find(Template::kPackKind, ScenePath(name))) Fail("there is no scene '{}'", name);
  return Ask([this, name = std::string(name), mode] { LoadNow(name, mode); },
             mode == LoadMode::Single ? std::string(name) : "");
}

std::shared_ptr<SceneOperation> SceneManager::Unload(std::string_view name) {
  // The name is looked up when the request is due, so a scene whose load was asked for just before
  // is found too.
  return Ask([this, name = std::string(name)] {
    if (const Ref<Scene> scene = Find(name)) UnloadNow(*scene);
  });
}

Ref<Scene> SceneManager::Find(std::string_view name) const {
  const auto found = std::ranges::find(loaded_, name, &Scene::Name);
  return found == loaded_.end() ? nullptr : found->get();
}

Scene& SceneManager::Main() {
  if (loaded_.empty()) loaded_.push_back(Create<Scene>(""));
  return *loaded_.front();
}

void SceneManager::KeepAcrossLoads(Node& node) {
  // First a root of its present scene, with its world transform kept; only then does its ownership
  // move from that scene to kept_.
  node.SetParent(nullptr);
  kept_->AppendRoot(node.Detach()).NotifyHierarchyChanged();
}

std::vector<Ref<Node>> SceneManager::AllRoots() const {
  std::vector<Ref<Node>> roots;
  for (auto scene = loaded_.rbegin(); scene != loaded_.rend(); ++scene) {
    roots.insert(roots.end(), (*scene)->roots_.begin(), (*scene)->roots_.end());
  }
  roots.insert(roots.end(), kept_->roots_.begin(), kept_->roots_.end());
  return roots;
}

Ref<Node> SceneManager::FindByTag(std::string_view tag) const {
  return SearchActive(AllRoots(), [tag](Node& node) { return node.Tag() == tag ? &node : nullptr; });
}

Ref<Node> SceneManager::FindNode(std::string_view path) const {
  const size_t slash = path.find('/');
  return SearchActive(AllRoots(), [&](Node& node) -> Ref<Node> {
    if (node.Name() != path.substr(0, slash)) return {};
    // For "body/arm", each active "body" is tried until one has an "arm" below it. Find also
    // returns nodes that are switched off, hence the check after it.
    const Ref<Node> found = node.Find(slash == path.npos ? "" : path.substr(slash + 1));
    return found && found->IsActiveInHierarchy() ? found : nullptr;
  });
}

void SceneManager::RunOperations() {
  // What the callbacks ask for waits for the next frame.
  for (size_t due = requests_.size(); due > 0; --due) {
    // A copy, because the erase below, or a request added by a callback, would invalidate a
    // reference into the vector.
    const Request request = requests_.front();
    SceneOperation& operation = *request.operation;
    operation.progress = SceneOperation::kReadyProgress;
    // The later requests wait as well, which keeps the order of asking.
    if (!operation.allowActivation) return;
    requests_.erase(requests_.begin());
    if (request.essential.empty()) {
      Guarded("a change of scene", request.perform);
    } else {
      try {
        request.perform();
      } catch (const std::exception& error) {
        requests_.clear();
        Fail("the scene '{}' cannot be shown: {}", request.essential, error.what());
      }
    }
    operation.progress = 1;
    operation.isDone = true;
    operation.completed.Raise();
  }
}

std::shared_ptr<SceneOperation> SceneManager::Ask(Action perform, std::string essential) {
  return requests_
      .emplace_back(Request{std::make_shared<SceneOperation>(), std::move(perform), std::move(essential)})
      .operation;
}

void SceneManager::LoadNow(const std::string& name, LoadMode mode) {
  // Copied before UnloadAll, so a template that cannot be read or copied fails while the old
  // scenes still stand.
  const Owned<Node> contents = Assets().Require<Template>(ScenePath(name))->Root().CopyAtRest();
  if (mode == LoadMode::Single) UnloadAll();
  Scene& scene = *loaded_.emplace_back(Create<Scene>(name));
  // The template's root is only a holder: its children become the scene's roots, and all are
  // attached before BringToLife runs the first creation callback.
  for (const Ref<Node>& root : contents->Children()) scene.AppendRoot(root->Detach());
  Node::BringToLife(scene.Roots());
  sceneLoaded.Raise(scene);
}

void SceneManager::UnloadNow(Scene& scene) {
  scene.Destroy();
  std::erase_if(loaded_, [&](const Owned<Scene>& loaded) { return loaded.get() == &scene; });
}

void SceneManager::UnloadAll() {
  while (!loaded_.empty()) UnloadNow(*loaded_.back());
}

void SceneManager::OnDestroy() {
  // Callbacks may add nodes to either place while the others go, so this repeats until both are
  // empty. Calling OnDestroy directly empties kept_ but leaves it in use for another round.
  while (!loaded_.empty() || !kept_->roots_.empty()) {
    UnloadAll();
    kept_->OnDestroy();
  }
}

}  // namespace kiru
