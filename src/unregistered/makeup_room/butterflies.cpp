/*
 * Launches butterflies at random intervals, using small state machines that are stepped once a
 * frame. Each switch runs GenerateRoutine, which waits, then claims a free butterfly and an unused
 * animation from the shared sky and sets it off. Each butterfly runs its own TraceRoutine, which
 * takes it through flight and fading back to waiting and gives its claims back on the way. As the
 * sky is common to all switches, one switch may launch a butterfly that belongs to another.
 */
#include "unregistered/makeup_room/butterflies.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/anim/armature.h"
#include "engine/anim/particles.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace kiru {
namespace {

using ButterflyItem = Butterflies_CB::ButterflyItem;

// The flapping animations, "hd" (huodong); no two flying butterflies use the same one.
constexpr std::array<std::string_view, 4> DBAnimList{"hd1", "hd2", "hd3", "hd4"};
// The curves that a butterfly flies, from its home, in its own space.
const std::vector<std::vector<Vec3>> PathList{{{0, 0, 0}, {-0.5f, 0, 0}, {-0.75f, 1, 0}, {-1.25f, 1.25f, 0}}};
// How far along its path a butterfly looks, which turns its head along the curve.
constexpr float kLookAhead = 0.001f;

// Shared by every switch of the run, as all the butterflies fly in one sky.
struct ButterflySky {
  // The switches own the butterflies through items_; a Ref here tests false once its butterfly is
  // gone, which Dispose uses to drop it.
  std::vector<Ref<ButterflyItem>> AllButterflies;
  std::vector<Ref<ButterflyItem>> AnimatingItems;
  // Indexes into DBAnimList, not the names themselves.
  std::vector<int> AnimatingAnimNameList;
};
ButterflySky& Sky() { return Global<ButterflySky>(); }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

}  // namespace

// --- The switch

void Butterflies_CB::SetUp() {
  trsButterfly = TrsKiru()->Require("butterfly");
  colTrigger = TrsKiru()->Require<Collider>("trigger");
  psEff = TrsKiru()->Require<Particles>("eff");
  for (const Ref<Node>& node : trsButterfly->Children()) {
    items_.push_back(Create<ButterflyItem>(node));
    Sky().AllButterflies.push_back(items_.back());
  }
  process = 0;
  StartRoutine(*this, GenerateRoutine());
  KiruCustomDecoratorBase::SetUp();
  SetAnimState(false);
}

void Butterflies_CB::SetAnimState(bool on) {
  // animState starts empty, which equals neither true nor false, so the first SetAnimState(false)
  // in SetUp still gets through and stops the particles.
  if (animState == on) return;
  animState = on;
  on ? psEff->Play() : psEff->Stop();
}

void Butterflies_CB::ClickHandle(const KiruGesture& gesture) {
  if (gesture.FirstCollider == colTrigger) SetAnimState(!AnimState());
}

// Process 0 draws a wait, 1 lets it pass and 2 launches. Switching off during the wait does not
// reset it: with a wait of 3 begun at 10, off at 11 and on again at 20, 20 - 10 is past 3 and the
// launch follows without a new wait.
Routine Butterflies_CB::GenerateRoutine() {
  float wait = 0;
  float since = 0;
  while (true) {
    if (process == 0 && AnimState()) {
      wait = Random().Range(RandomGenTimeMin, RandomGenTimeMax);
      since = Time().RealNow();
      process = 1;
    } else if (process == 1 && AnimState() && Time().RealNow() - since >= wait) {
      process = 2;
    } else if (process == 2) {
      int animInd = -1;
      // With nothing free this turn is skipped, and process 0 draws a new wait.
      if (const Ref<ButterflyItem> item = ButterflyItem::GetValidButterfly(animInd)) {
        // Must match the claimed index, as RelaseButterfly finds the animation to give back by
        // this name.
        item->CurAnimName = DBAnimList[animInd];
        item->StartAnim();
      }
      process = 0;
    }
    co_await NextFrame{};
  }
}

void Butterflies_CB::Dispose() {
  // The owners go first, so that the sky's Refs to them are empty when the next line looks for
  // them.
  items_.clear();
  std::erase_if(Sky().AllButterflies, [](const Ref<ButterflyItem>& item) { return !item; });
  ButterflyItem::Clear();
  KiruCustomDecoratorBase::Dispose();
}

// --- One butterfly

void ButterflyItem::SetUp() {
  db = RootNode->Require<Armature>("db");
  for (const Ref<Renderer>& renderer : db->GetNode().GetAllInChildren<Renderer>(Include::Inactive)) {
    Color color = renderer->Tint();
    color.a = 0;
    RenderColorDict.emplace_back(renderer, color);
    renderer->SetTint(color);
  }
  process = kHide;
  StartRoutine(*this, TraceRoutine());
}

Ref<ButterflyItem> ButterflyItem::GetValidButterfly(int& animInd) {
  animInd = -1;
  ButterflySky& sky = Sky();
  // One that has just come home is free only once it waits again.
  std::vector<Ref<ButterflyItem>> free;
  for (const Ref<ButterflyItem>& item : sky.AllButterflies) {
    if (item && item->process == kWaiting && !Contains(sky.AnimatingItems, item)) free.push_back(item);
  }
  std::vector<int> names;
  // With indexes 0 and 2 in use, names becomes 1 and 3.
  for (int i = 0; i < std::ssize(DBAnimList); ++i) {
    if (!Contains(sky.AnimatingAnimNameList, i)) names.push_back(i);
  }
  // Leaves before anything is claimed, so the sky's lists are unchanged and animInd stays -1.
  if (free.empty() || names.empty()) return {};

  const Ref<ButterflyItem> item = Random().Pick(free);
  animInd = Random().Pick(names);
  item->db->Play(DBAnimList[animInd]);
  sky.AnimatingAnimNameList.push_back(animInd);
  sky.AnimatingItems.push_back(item);
  return item;
}

void ButterflyItem::RelaseButterfly(ButterflyItem& item) {
  ButterflySky& sky = Sky();
  std::erase(sky.AnimatingItems, Ref<ButterflyItem>(&item));
  // Turns the name back into the index that was claimed: "hd3" gives 2.
  const auto name = std::ranges::find(DBAnimList, item.CurAnimName);
  if (name != DBAnimList.end())
    std::erase(sky.AnimatingAnimNameList, static_cast<int>(name - DBAnimList.begin()));
}

void ButterflyItem::Clear() {
  Sky().AnimatingItems.clear();
  Sky().AnimatingAnimNameList.clear();
}

void ButterflyItem::StartAnim() {
  // Only marks the launch; TraceRoutine acts on it at its next step. A butterfly in any other
  // state is left alone.
  if (process == kWaiting) process = kLaunch;
}

void ButterflyItem::SetAlpha(float alpha) {
  for (const auto& [renderer, color] : RenderColorDict) {
    // Only red, green and blue come from the stored colour, so fully shown means alpha 1, whatever
    // alpha the renderer had at first.
    if (renderer) renderer->SetTint({color.r, color.g, color.b, alpha});
  }
}

void ButterflyItem::StopTweens() {
  alphaTweener.Kill();
  pathTweener.Kill();
}

// One step a frame. kWaiting, kFlying and kFading have no case: the routine idles there until
// StartAnim or the end of a tween moves process on.
Routine ButterflyItem::TraceRoutine() {
  while (true) {
    switch (process) {
      case kHide:
        db->GetNode().SetActive(false);
        process = kWaiting;
        break;
      case kLaunch:
        // Moves on before the tweens start, so the next frame does not start them a second time.
        process = kFlying;
        // Unseen before the node is switched on, so that it does not flash up ahead of the fade.
        SetAlpha(0);
        db->GetNode().SetActive(true);
        alphaTweener =
            TweenValue(this, 0.f, 1.f, ALPHA_ANIM_DURATION, [this](float alpha) { SetAlpha(alpha); });
        pathTweener = TweenLocalPath(&db->GetNode(), Random().Pick(PathList), PATH_ANIM_DURATION,
                                     {.type = PathType::CatmullRom, .lookAhead = kLookAhead})
                          .OnComplete([this] { process = kLanding; });
        break;
      case kLanding:
        process = kFading;
        // One tween at a time may write the alpha. The fade-in takes 0.6 seconds of the 10 second
        // flight, so it is normally long over here.
        alphaTweener.Kill();
        SetAlpha(1);
        alphaTweener = TweenValue(this, 1.f, 0.f, ALPHA_ANIM_DURATION, [this](float alpha) {
                         SetAlpha(alpha);
                       }).OnComplete([this] { process = kHome; });
        break;
      case kHome:
        StopTweens();
        // The flight ended away from home, at (-1.25, 1.25, 0) on the listed curve, so the node is
        // put back for the next trip.
        db->GetNode().SetLocalPosition(Vec3(0));
        db->GetNode().SetActive(false);
        RelaseButterfly(*this);
        process = kHide;
        break;
      default:
        break;
    }
    co_await NextFrame{};
  }
}

}  // namespace kiru
