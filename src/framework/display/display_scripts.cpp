/*
 * Small independent scripts that adjust the camera, text, texture or drawing order of their node,
 * or listen to its animator. TextureFlow and VideoOrderSync fetch what they need at start and then
 * work on every update.
 */
#include "framework/display/display_scripts.h"

#include "engine/anim/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

namespace kiru {
namespace {

constexpr float kViewWidth = 19.2f;

}  // namespace

void CustomResizeCamera::OnCreate() {
  if (Screen().width / Screen().height > 1) return;
  // The orthographic size is half the view's height, so this keeps the width at 19.2 units: a
  // square screen gets 19.2 / 1 / 2 = 9.6.
  GetNode().Require<Camera>()->SetOrthographicSize(kViewWidth / Screen().Aspect() / 2);
}

void TextSpacing::Describe(Fields& fields) { fields("spacing", spacing); }
void TextSpacing::OnEnable() { GetNode().Require<Text>()->SetLetterSpacing(spacing); }

void TextSpacing::OnDisable() {
  // A missing text is tolerated here, unlike in OnEnable.
  if (const Ref<Text> text = GetNode().Get<Text>()) text->SetLetterSpacing(0);
}

void TextureFlow::Describe(Fields& fields) { fields("speed", speed); }
void TextureFlow::OnStart() { mat = GetNode().Require<Renderer>()->OwnMaterial(); }

void TextureFlow::OnUpdate() {
  // Tested before the step, so an offset can pass 1 for one update. x restarts at -1 but y at 0.
  if (uvOffset.x >= 1) uvOffset.x = -1;
  if (uvOffset.y >= 1) uvOffset.y = 0;
  uvOffset += speed * Time().Delta();
  mat->SetTextureOffset(uvOffset);
}

void VideoOrderSync::OnStart() {
  baseRender = GetNode().Require<Renderer>("..");
  curSg = GetNode().Require<SortingGroup>();
}

// Repeated on every update so that the group stays one above the parent's renderer when that order
// changes.
void VideoOrderSync::OnUpdate() { curSg->SetSortingOrder(baseRender->SortingOrder() + 1); }

void LoopAnimation::OnAnimationComplete() { Log("animationcomplete"); }

void LoopAnimation::OnStart() {
  animator = GetNode().Require<Animator>();
  animator->OnEvent.Add(this, [this](const std::string& event) {
    if (event == "OnAnimationComplete") OnAnimationComplete();
  });
}

}  // namespace kiru
