#include "holders/pool/kiru_holder_swimming_judge.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/render/text_mesh.h"
#include "framework/audio/audio_module.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {
constexpr std::string_view SHOW_ANIM_NAME = "show";
constexpr std::string_view HIDE_ANIM_NAME = "hide";
constexpr std::string_view DEF_NUM = "0";
constexpr int kTopScore = 10;
constexpr SoundId kNewScore{37005};
}  // namespace

void KiruHolderSwimmingJudge::Init() {
  KiruHolderNormal::Init();
  amt_score = TrsKiru()->Require<Animator>("score");
  col_socre = TrsKiru()->Require<Collider>("score");
  txt_num = TrsKiru()->Require<TextMesh>("score/num");
  txt_num->SetText(DEF_NUM);
}

void KiruHolderSwimmingJudge::AddEvent() {
  KiruHolderNormal::AddEvent();
  Touches().ClickEvent.Add(this, &KiruHolderSwimmingJudge::OnClickHandle);
}

void KiruHolderSwimmingJudge::OnClickHandle(KiruGesture& gesture) {
  if (AnimRoutine || !IsFirstHit(gesture) || gesture.FirstCollider != col_socre) return;
  AnimRoutine = StartRoutine(*this, NewScoreRoutine());
}

Routine KiruHolderSwimmingJudge::NewScoreRoutine() {
  Audio().PlaySound(kNewScore);
  amt_score->SetTrigger(HIDE_ANIM_NAME);
  while (!amt_score->HasFinished(HIDE_ANIM_NAME)) co_await NextFrame{};

  txt_num->SetText(std::to_string(Random().Range(0, kTopScore + 1)));
  amt_score->SetTrigger(SHOW_ANIM_NAME);
  while (!amt_score->HasFinished(SHOW_ANIM_NAME)) co_await NextFrame{};
}

}  // namespace kiru
