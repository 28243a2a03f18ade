/*
 * Keeps one tab of a row open at a time. At start each button gets a handler that carries its own
 * number, and a click swaps the active list and rescales the two tabs concerned. OnStart records
 * tab 1 as open without touching any list or scale, so the scene must already show it that way.
 */
#include "minigames/postcard/design_post_wp.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

constexpr SoundId kTabSound{21002};
constexpr float kClosedScale = 1;
constexpr float kOpenScale = 1.3f;
constexpr float kScaleSeconds = 0.5f;

void ScaleTo(const Ref<Node>& option, float scale) {
  // Without this, two quick switches would leave tweens pulling one tab towards different scales.
  KillTweens(option);
  TweenScale(option, Vec3(scale, scale, 1), kScaleSeconds);
}

}  // namespace

void DesignPostWp::OnStart() {
  selectedIndex = 1;
  for (int n = 1; n < static_cast<int>(options.size()); ++n) {
    lists[n] = GetNode().Require("list" + std::to_string(n));
    options[n] = GetNode().Require("option" + std::to_string(n));
    // The tab's number is the last character of its name.
    const int index = options[n]->Name().back() - '0';
    options[n]->Require<Button>()->onClick.Add(this, [this, index] { OnOptionClicked(index); });
  }
}

void DesignPostWp::OnOptionClicked(int index) {
  Audio().PlaySound(kTabSound);
  // The open tab still makes its sound, but its list is not switched off and on again.
  if (index == selectedIndex) return;
  lists[selectedIndex]->SetActive(false);
  ScaleTo(options[selectedIndex], kClosedScale);
  ScaleTo(options[index], kOpenScale);
  selectedIndex = index;
  lists[selectedIndex]->SetActive(true);
}

}  // namespace kiru
