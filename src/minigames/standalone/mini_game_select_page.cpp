/*
 * Turns a tap on a sign into a change of scene. OnStart fits the camera, sees to the loading scene
 * and stores where the signs are; OnUpdate matches a tap to a sign and plays its call, whose end
 * leads through OnAnimationComlete to LoadScene. The child index ties it together: it picks the
 * sign's face, position, scene name and loading picture. The springboard class is independent of
 * this and only runs tweens.
 */
#include "minigames/standalone/mini_game_select_page.h"

#include <algorithm>

#include "engine/anim/armature.h"
#include "engine/anim/tween.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "minigames/standalone/mini_game_loading.h"

namespace kiru {
namespace {

constexpr const char* kLoadingScene = "loadingscene";
constexpr const char* kSignSlot = "paizi";    // paizi: the sign
constexpr const char* HD_ANIM_NAME = "hd";    // huodong: idling
constexpr const char* HD1_ANIM_NAME = "hd1";  // calling out
constexpr float kMostHeadStart = 1.2f;
constexpr float kReach = 1;  // world units from a sign's middle that still count as a tap on it
constexpr Vec2 kReferenceScreen{1920, 1080};
constexpr float kReferenceSize = 5.4f;

constexpr float kPressedSpring = 0.5f;
constexpr float kPressedBoard = -15;

}  // namespace

void MiniGameSelectPage::Describe(Fields& fields) { fields("sceneNames", sceneNames); }

void MiniGameSelectPage::OnCreate() { cam = Camera::Main(); }

void MiniGameSelectPage::OnStart() {
  const Vec2 fit = kReferenceScreen / Screen().Size();
  // The smaller ratio decides: 1920 by 1080 gives 5.4, while 2400 by 1080 gives 0.8 * 5.4 = 4.32.
  cam->SetOrthographicSize(std::min(fit.x, fit.y) * kReferenceSize);
  // The loading scene survives scene changes, so a return to this page finds the earlier one.
  // Additive loading leaves this page in place.
  if (!MiniGameLoading::Instance()) Scenes().Load(kLoadingScene, LoadMode::Additive);

  // Emptied first, because an index in pos must equal the sign's child index.
  pos.clear();
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    const Ref<Node> sign = GetNode().Child(i);
    const Ref<Armature> armature = sign->GetInChildren<Armature>(Include::Inactive);
    armature->FindSlot(kSignSlot).SetDisplayIndex(i);
    // Random delays of up to 1.2 seconds keep the signs from idling in step.
    StartRoutine(*this, DelayInit(Random().Range(0.f, kMostHeadStart), armature));
    // Positions are read once, so a sign that moved later would still be tapped at its old place.
    pos.push_back(Vec2(sign->Position()));
  }
}

Routine MiniGameSelectPage::DelayInit(float time, Ref<Armature> armature) {
  co_await Seconds{time};
  armature->Play(HD_ANIM_NAME, Armature::kEndless);
}

void MiniGameSelectPage::OnUpdate() {
  const Input& input = Global<Input>();
  if (!input.PointerWentDown()) return;
  const Vec2 touched = cam->ScreenToWorld(input.PointerPosition());
  for (size_t i = 0; i < pos.size(); ++i) {
    // The first sign in reach takes the tap; a later one that is also in reach is not tried.
    if (Distance(touched, pos[i]) >= kReach) continue;
    const Ref<Armature> armature =
        GetNode().Child(static_cast<int>(i))->GetInChildren<Armature>(Include::Inactive);
    armature->Play(HD1_ANIM_NAME, 1);
    // Added again at every tap, as the board always has: each tap asks for its own load.
    armature->OnComplete.Add(this, [this, armature] { OnAnimationComlete(armature); });
    selectedIndex = static_cast<int>(i);
    return;
  }
}

void MiniGameSelectPage::OnAnimationComlete(Ref<Armature> armature) {
  // The listener belongs to the armature, not to one clip, so only the end of the call may go on.
  if (armature->LastAnimationName() != HD1_ANIM_NAME) return;
  // Until a loading scene has started there is no instance, and the tap leads nowhere.
  if (const Ref<MiniGameLoading> loading = MiniGameLoading::Instance()) {
    // sceneNames needs an entry for each sign, or at() throws.
    loading->LoadScene(sceneNames.at(static_cast<size_t>(selectedIndex)), selectedIndex);
  }
}

void MiniGameTiaoBan::Describe(Fields& fields) {
  fields("Ban", Ban);
  fields("Spring", Spring);
}

void MiniGameTiaoBan::DoPress(float time) {
  // Each half lasts the given time, so a press of 0.2 takes 0.4 seconds. Spring and board use
  // equal halves and so reach their lowest point together.
  TweenSequence(Spring)
      .Append(TweenScaleY(Spring, kPressedSpring, time))
      .Append(TweenScaleY(Spring, 1, time));
  TweenSequence(Ban)
      .Append(TweenLocalRotation(Ban, kPressedBoard, time))
      .Append(TweenLocalRotation(Ban, 0, time));
}

}  // namespace kiru
