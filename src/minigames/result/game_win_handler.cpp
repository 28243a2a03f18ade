/*
 * Plays the winning half: the podium rises, then lights, title and score come in, while a routine
 * offers rewards in a hand for the player to drag to the right athlete. The routine and the drag
 * handlers work through receiver_: the routine sets it and waits, and a drop on that node clears
 * it, which lets the routine go on. Show starts with Dispose, so nothing of a former result runs
 * on beside the new one.
 */
#include "minigames/result/game_win_handler.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/audio/audio_module.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "minigames/frame/play_through.h"
#include "minigames/result/reward_hint.h"

namespace kiru {
namespace {

constexpr std::array<const char*, kSkinCount> kRoleNodes{"zqm_gr", "lu_gr", "mao_gr", "bao_gr"};
constexpr std::array<Vec2, kPodiumPlaces> kPlaces{Vec2(0, 614), Vec2(-369, 457), Vec2(376, 383)};
constexpr Vec2 REWARD_HAND_POS{214, 182};
constexpr std::string_view SHOW_ANIM_NAME = "show";
constexpr std::string_view HIDE_ANIM_NAME = "hide";
constexpr const char* MEDAL_RES_PATH = "gameresultpage/";
constexpr float kTitleSeconds = 0.8f;
constexpr float kScoreSlideSeconds = 1;
constexpr float kScoreSlideDistance = 1920;

constexpr SoundId kFanfare{22005};
constexpr SoundId kCelebrationLoop{11024};
constexpr SoundId kWrongFriend{11025};
constexpr std::array RelatedAudios{SoundId{11020}, SoundId{11021}, SoundId{11022}, SoundId{11023}};

// `place` selects the athlete who must receive it, and `cheered` adds a random sound once it is
// given.
struct Reward {
  const char* picture;
  int place;
  RewardType type;
  bool cheered;
};

// Offered in this order, place by place, with a cheer after the last reward of each place. First
// place gets three and the others two each, so a full run takes seven good drops.
constexpr std::array kRewards{
    Reward{"Cg_wu_4", 1, RewardType::Cup, false},   Reward{"Cg_wu_6", 1, RewardType::Medal, false},
    Reward{"Cg_wu_9", 1, RewardType::Flower, true}, Reward{"Cg_wu_3", 2, RewardType::Cup, false},
    Reward{"Cg_wu_7", 2, RewardType::Medal, true},  Reward{"Cg_wu_5", 3, RewardType::Cup, false},
    Reward{"Cg_wu_8", 3, RewardType::Medal, true},
};

}  // namespace

void GameWinHandler::SetUp() {
  scorePanel = baseObject->Require("scorebg");
  scoreTxt = scorePanel->Require<Text>("score_txt");
  bestTxt = scorePanel->Require<Text>("best_txt");
  titlePanel = baseObject->Require("titleBg");
  btnBack = baseObject->Require("btnBack");
  btnRestart = baseObject->Require("btnRestart");
  lights = baseObject->Require("lights");
  lingJiangTai = baseObject->Require("lingJiangTai");
  for (int skin = 0; skin < kSkinCount; ++skin)
    players[skin] = lingJiangTai->Require<Armature>(kRoleNodes[skin]);
  amt_hand = baseObject->Require<Animator>("hand");
  handreward = baseObject->Require<Image>("hand/reward");
  hint_ = baseObject->Require<RewardHint>("hint");
  // Resting positions, read before Show moves the nodes; later offsets are taken from these, so
  // they do not add up.
  lingJiangTaiShowY = lingJiangTai->LocalPosition().y;
  scoreShowX = scorePanel->LocalPosition().x;

  ReturnRewardToHand();
  const Ref<UUIEventMultListener> listener = UUIEventMultListener::Get(handreward->GetNode());
  // The start of a drag and its moves share a handler, so the reward is at the finger from the
  // first event.
  listener->OnBeginDragWithData.Add(this, &GameWinHandler::OnDragRewardHandle);
  listener->OnDragWithData.Add(this, &GameWinHandler::OnDragRewardHandle);
  listener->OnDragEndWithData.Add(this, &GameWinHandler::OnEndDragRewardHandle);
}

void GameWinHandler::Show(int newScore, int newBest, int rank, int skin, const std::vector<int>& others) {
  // A former routine would share the hand and receiver_ with the new one.
  Dispose();
  Audio().PlaySound(kFanfare);
  // The sound loops, so its handle is kept for Dispose to stop it.
  bgmClip = Audio().PlaySound(kCelebrationLoop, EAudioFinHandleType::Circulate);
  for (const Ref<Node>& effect : Eff) effect->SetActive(false);

  score = newScore;
  best = newBest;
  scoreTxt->SetText("0");
  bestTxt->SetText(std::to_string(best));
  ShowBtn(false);
  for (const Ref<Node>& later : {lights, scorePanel, titlePanel}) later->SetActive(false);
  // Child 0 is left as it is; children 1 to 3 belong to the places, so rank 2 shows child 2 and
  // hides 1 and 3.
  for (int place = 1; place <= kPodiumPlaces; ++place) titlePanel->Child(place)->SetActive(place == rank);

  // The child fills one place, so one other fewer is needed. This must precede the routine, which
  // reads the athletes from onPlace_.
  PlaceRoles(rank, skin, OthersOrLots(others, skin, kPodiumPlaces - 1));
  lingJiangTai->SetLocalXY({lingJiangTai->LocalPosition().x, lingJiangTaiShowY - kPodiumDrop});
  TweenLocalY(lingJiangTai, lingJiangTaiShowY, kPodiumRiseSeconds).OnComplete([this] { ShowLights(); });
  RewardRoutine = StartRoutine(*this, ShowRewardRoutine());
}

void GameWinHandler::Dispose() {
  // Stopped before receiver_ is cleared, because the waiting routine takes an empty receiver for a
  // successful drop.
  RewardRoutine.Stop();
  receiver_ = nullptr;
  hint_->Hide();
  HideRewards(players);
  Audio().StopSound(bgmClip);
  // The child may leave before the count has ended, and tweens run on while the page is hidden.
  for (const Ref<Node>& node : {lingJiangTai, titlePanel, scorePanel}) KillTweens(node);
  for (const Ref<Text>& text : {scoreTxt, bestTxt}) KillTweens(text);
}

void GameWinHandler::PlaceRoles(int rank, int skin, const std::vector<int>& others) {
  // There is one athlete more than there are places, and that one stays hidden.
  for (const Ref<Armature>& role : players) role->GetNode().SetActive(false);
  size_t nextOther = 0;
  for (int place = 1; place <= kPodiumPlaces; ++place) {
    // The others keep their order around the child. With rank 2, skin 0 and others {3, 1}, the
    // places go to 3, 0 and 1.
    const Ref<Armature> role = players.at(place == rank ? skin : others.at(nextOther++));
    role->GetNode().SetLocalXY(kPlaces[place - 1]);
    role->GetNode().SetActive(true);
    CelebratePlace(*role, place);
    onPlace_[place - 1] = role;
  }
}

void GameWinHandler::ShowLights() {
  for (const Ref<Node>& node : {lights, scorePanel, titlePanel}) node->SetActive(true);
  // The title unfolds from no height while the score slides in; the count waits for the slide to
  // end.
  titlePanel->SetLocalScale({1, 0, 1});
  TweenScaleY(titlePanel, 1, kTitleSeconds);
  scorePanel->SetLocalXY({scoreShowX - kScoreSlideDistance, scorePanel->LocalPosition().y});
  TweenLocalX(scorePanel, scoreShowX, kScoreSlideSeconds).OnComplete([this] { ShowScore(); });
}

void GameWinHandler::ShowScore() {
  CountUp(scoreTxt, 0, score).OnComplete([this] { ShowBest(); });
}

void GameWinHandler::ShowBest() {
  // The old best stays on show until it is beaten: with a best of 100, a score of 120 counts it
  // from 100 to 120, and a score of 100 leaves it alone.
  if (score > best) CountUp(bestTxt, best, score);
}

void GameWinHandler::ShowBtn(bool shown) {
  btnBack->SetActive(shown);
  btnRestart->SetActive(shown);
}

// --- The rewards

Routine GameWinHandler::ShowRewardRoutine() {
  for (const Reward& reward : kRewards) {
    const Ref<Armature> role = onPlace_[reward.place - 1];
    // The last drop left the picture over an athlete, so it goes back before it shows the next
    // reward.
    ReturnRewardToHand();
    handreward->SetSpriteAtNativeSize(Assets().Require<Sprite>(std::string(MEDAL_RES_PATH) + reward.picture));
    handreward->GetNode().SetActive(true);
    // Keeps the pointer from catching the reward while the hand is still coming out.
    handreward->SetRaycastTarget(false);
    Routine offer = PlayThrough(amt_hand, SHOW_ANIM_NAME);
    co_await offer;

    handreward->SetRaycastTarget(true);
    // From here a drop counts. The loop below waits, frame by frame, until OnEndDragRewardHandle
    // clears this.
    receiver_ = role->GetNode();
    hint_->Show(handreward, receiver_);
    while (receiver_) co_await NextFrame{};

    hint_->Hide();
    // Shown after the first reward already, so the player may leave without handing out the rest.
    ShowBtn(true);
    handreward->GetNode().SetActive(false);
    GiveReward(*role, reward.type, reward.place);
    if (reward.cheered) Audio().PlaySound(Random().Pick(RelatedAudios));
    Routine withdraw = PlayThrough(amt_hand, HIDE_ANIM_NAME);
    co_await withdraw;
  }
  // Reached only when all the rewards have been given.
  for (const Ref<Node>& effect : Eff) effect->SetActive(true);
}

void GameWinHandler::ReturnRewardToHand() {
  handreward->GetRect().SetAnchoredPosition3D({REWARD_HAND_POS, 0});
}

void GameWinHandler::RedirectRewardPos(const PointerEvent& event) {
  // Without a camera the screen point cannot be turned into a world point, and the reward stays
  // where it is.
  if (event.camera)
    handreward->GetNode().SetXY(handreward->GetRect().ScreenToWorld(event.position, *event.camera));
}

void GameWinHandler::OnDragRewardHandle(Ref<Node>, const PointerEvent& event) {
  hint_->StopGesture();
  RedirectRewardPos(event);
}

void GameWinHandler::OnEndDragRewardHandle(Ref<Node>, const PointerEvent& event) {
  // No reward is on offer, so the drop has no meaning.
  if (!receiver_) return;
  // The reward must be the first hit, also after a flick or when another finger has moved it since.
  RedirectRewardPos(event);
  const std::vector<UiHit> hits = Pointers().RayCast(event.position);
  // The first hit should be the reward itself and the second what lies right under it. A reward
  // over its athlete passes; a reward alone, or with something else in between, counts as a miss.
  if (hits.size() >= 2 && hits[1].node == receiver_) {
    // This is the signal that the reward routine waits for; it does the giving itself.
    receiver_ = nullptr;
    return;
  }
  // After a miss receiver_ stays set, so the same reward can be tried again from the hand.
  ReturnRewardToHand();
  Audio().PlaySound(kWrongFriend);
  hint_->Show(handreward, receiver_);
}

}  // namespace kiru
