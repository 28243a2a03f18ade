/*
 * Keeps audio sources under one node that outlives scene loads, and lends idle ones again before
 * it makes new ones. InitPool has to run first, since MakeSource returns nothing without root_ and
 * the template. A returned source is reset, switched off and put on the idle list, from which the
 * last one in is lent first.
 */
#include "framework/audio/audio_source_pool.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace kiru {
namespace {

constexpr int kMadeInAdvance = 2;
constexpr int kMaxSources = 10000;
constexpr size_t kIdleKept = 4;
constexpr float kCullSeconds = 5;
constexpr int kCulledPerPass = 2;

}  // namespace

void AudioSourcePool::InitPool() {
  if (root_) return;
  root_ = Node::Make(std::string(AUDIO_POOL_NAME));
  Scenes().KeepAcrossLoads(*root_);
  TargetTemplate = Assets().Load<Template>(AUDIO_TEMPLATE_PATH);
  for (int i = 0; i < kMadeInAdvance; ++i) RecycleSource(MakeSource());
}

Ref<AudioSource> AudioSourcePool::LoadSourceFromPool() {
  while (!idle_.empty()) {
    const Ref<AudioSource> source = idle_.back();
    idle_.pop_back();
    if (!source) continue;
    source->GetNode().SetActive(true);
    return source;
  }
  return MakeSource();
}

void AudioSourcePool::RecycleSource(Ref<AudioSource> source) {
  if (!source) return;
  source->SetClip(nullptr);
  source->SetLoop(false);
  source->SetMute(false);
  source->SetVolume(1);
  source->SetPitch(1);
  source->GetNode().SetActive(false);
  idle_.push_back(source);
}

void AudioSourcePool::CullSurplus() {
  const float now = Time().RealNow();
  // The deadline moves on while there is no surplus, so a surplus must last five seconds before
  // anything goes. From 9 idle sources, passes five seconds apart leave 7, 5 and then 4.
  if (idle_.size() <= kIdleKept) nextCullTime_ = now + kCullSeconds;
  if (now < nextCullTime_) return;
  nextCullTime_ = now + kCullSeconds;
  for (int i = 0; i < kCulledPerPass && idle_.size() > kIdleKept; ++i) {
    if (idle_.back()) idle_.back()->GetNode().Destroy();
    idle_.pop_back();
  }
}

Ref<AudioSource> AudioSourcePool::MakeSource() {
  // The children of root_ include idle and lent sources alike, so the limit covers both together.
  if (!TargetTemplate || !root_ || root_->ChildCount() >= kMaxSources) return nullptr;
  return TargetTemplate->Instantiate(root_)->Require<AudioSource>();
}

}  // namespace kiru
