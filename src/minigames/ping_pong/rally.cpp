/*
 * Holds the stateless helpers of a rally game: choosing and swapping opponents, fitting the
 * camera, probing for colliders and playing sounds and effects. Opponents are matched by key to
 * the root nodes of the scene, so a roster key without such a node ends in Fail.
 */
#include "minigames/ping_pong/rally.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics/query.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_module.h"
#include "framework/time/x_frame_utils.h"

namespace kiru::Rally {
namespace {

constexpr Vec3 EFF_OFFSET{0, 0.9f, 0};
constexpr float kDesignAspect = 1.7777778f;
constexpr float kDesignHalfWidth = 9.6f;
constexpr float kEffectSeconds = 2;
// A line is tried at points this far apart, which is finer than any collider of a game.
constexpr float kProbeStep = 0.02f;

}  // namespace

Opponent PickAny(const Roster& roster) {
  // The roster must not be empty, and n has to stay below its size, or the iterator would reach
  // the end.
  const int n = Random().Range(0, static_cast<int>(roster.size()));
  const auto& [key, moods] = *std::next(roster.begin(), n);
  return {key, moods};
}

Opponent PickOther(const Roster& roster, const std::string& current) {
  for (const auto& [key, moods] : roster) {
    if (key != current) return {key, moods};
  }
  // With a single opponent in the roster, the same one plays on.
  return {current, roster.At(current)};
}

Ref<Armature> FindOpponent(const Scene& scene, const std::string& key) {
  for (const Ref<Node>& root : scene.Roots()) {
    if (root->Name() == key) return root->Require<Armature>();
  }
  Fail("the scene {} has no opponent {}", scene.Name(), key);
}

std::vector<Ref<Armature>> AllOpponents(const Scene& scene, const Roster& roster) {
  std::vector<Ref<Armature>> all;
  for (const std::string& key : roster.Keys()) all.push_back(FindOpponent(scene, key));
  return all;
}

Ref<Armature> SwapOpponent(const Scene& scene, Armature& current, const std::string& key) {
  current.GetNode().SetActive(false);
  const Ref<Armature> next = FindOpponent(scene, key);
  next->GetNode().SetActive(true);
  return next;
}

void FitCourtWidth(Camera& camera) {
  // The orthographic size is half the view's height, so dividing the half width by the aspect
  // keeps the width: at 4:3, 9.6 / 1.333 is 7.2. Wider screens keep the size that the camera has.
  if (Screen().Aspect() < kDesignAspect) camera.SetOrthographicSize(kDesignHalfWidth / Screen().Aspect());
}

void ShowChangeEffect(const Object& owner, Ref<Node> effect, const Node& opponent) {
  effect->SetPosition(opponent.Position() + EFF_OFFSET);
  effect->SetActive(true);
  XFrameUtils::DelayCall(owner, Seconds{kEffectSeconds}, [effect] {
    // The node may be gone by the time the delay ends.
    if (effect) effect->SetActive(false);
  });
}

// Three is the least width, not a limit: 7 gives "007", and 1000 keeps its four digits.
std::string FormatScore(int points) { return fmt::format("{:03}", points); }

bool HitsAlong(const Scene& scene, Vec2 from, Vec2 direction, float length) {
  const QueryFilter filter{.scene = const_cast<Scene&>(scene)};
  // At least one step, so that a zero length does not divide by zero below. Both ends are tested:
  // a length of 0.05 takes 3 steps and so 4 points.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / kProbeStep)));
  for (int i = 0; i <= steps; ++i) {
    if (HitAt(from + direction * (length * static_cast<float>(i) / static_cast<float>(steps)), filter)) {
      return true;
    }
  }
  return false;
}

void PlayAny(std::span<const SoundId> sounds) { Audio().PlaySound(Random().Pick(sounds)); }

void BurstAt(Ref<Particles> effect, Vec2 at) {
  if (!effect) return;
  effect->GetNode().SetXY(at);
  effect->Play();
}

}  // namespace kiru::Rally
