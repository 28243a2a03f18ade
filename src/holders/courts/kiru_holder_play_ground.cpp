/*
 * Changes the court's ground by sinking the piece on show and raising another, while moving the
 * root of the held units by the same amount. A request sets curGame at once; shownGame_ follows
 * when the old piece is down, and the hide and show events go out then. Start and over events
 * enclose the change, and a state reset completes it in one step. Placement also pushes units off
 * the strip between the two lines, and the contents are ordered by height.
 */
#include "holders/courts/kiru_holder_play_ground.h"

#include <algorithm>

#include "framework/audio/audio_module.h"
#include "framework/util/extensions.h"
#include "holders/unit_motions.h"
#include "interact/placers/kiru_placer_decorator_base.h"

namespace kiru {
namespace {

constexpr int kFirstGround = 2;
// From ground id to mini-game id: basketball, tennis, volleyball.
const OrderedMap<int, int> GameNameDict{{1, 11}, {2, 10}, {3, 9}};

constexpr float SHOW_Y_POS = 0;
constexpr float HIDE_Y_POS = -9;
// Of the sinking, and again of the rising.
constexpr float CHANGE_DURATAION = 2;
constexpr SoundId kGroundChange{33001};

void SetLocalY(Node& node, float y) { node.SetLocalXY({node.LocalPosition().x, y}); }

}  // namespace

void KiruHolderPlayGround::Init() {
  KiruHolderNormal::Init();
  a = TrsKiru()->Require("a");
  b = TrsKiru()->Require("b");
  // Each piece's name must be its ground id as a number, since all later lookups go by that id.
  for (const Ref<Node>& piece : TrsKiru()->Require("ground")->Children()) {
    GroundDict.Add(Extensions::ParseInt(piece->Name()), piece);
  }
  // This only records the id and activates nothing, so the piece with this id has to be the one
  // that the template shows.
  curGame = shownGame_ = kFirstGround;
}

void KiruHolderPlayGround::AddEvent() {
  KiruHolderNormal::AddEvent();
  Events().AddEventListener<QTRGameEvent::VOLLEYBALL_PLAYGROUND_CHANGE>(
      this, &KiruHolderPlayGround::ReceiveChangeSignalHandle);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this,
                                                              &KiruHolderPlayGround::OnSceneLoadedHandle);
}

void KiruHolderPlayGround::OnSceneLoadedHandle(int sceneId) {
  if (ifInit || !IsInScene(sceneId)) return;
  ifInit = true;
  AnnounceShownGround();
  // Listeners hear about every ground once: with 2 on show, they get a show for 2, then a hide for
  // 1 and for 3.
  for (const auto& [ground, minigame] : GameNameDict) {
    if (ground != shownGame_) Events().Dispatch<QTRGameEvent::VOLLEYBALL_PLAYEGROUND_HIDE>(ground);
  }
}

void KiruHolderPlayGround::AnnounceShownGround() const {
  Events().Dispatch<QTRGameEvent::VOLLEYBALL_PLAYEGROUND_SHOW>(shownGame_);
  Events().Dispatch<QTRGameEvent::CHANGE_GAMETOY_STATE>(
      {HolderBehaviourCfg.relatedIntVal, GameNameDict.At(shownGame_)});
}

// --- Changing the ground

void KiruHolderPlayGround::ReceiveChangeSignalHandle(int game) {
  // A request that comes during a change is dropped, not queued.
  if (!ifGroundChanging()) SetCurGame(game);
}

void KiruHolderPlayGround::SetCurGame(int game) {
  if (game != curGame) ChangeGroundState(game);
}

void KiruHolderPlayGround::ChangeGroundState(int game) {
  if (!GroundDict.Contains(game) || !GameNameDict.Contains(game)) return;
  // Set before the routine starts, because the swap after the sinking reads it to learn which
  // piece to raise. A call in mid-change starts over by sinking whichever piece is on show at that
  // moment.
  curGame = game;
  AnimRoutine.Stop();
  AnimRoutine = StartRoutine(*this, ChangeRoutine());
}

Routine KiruHolderPlayGround::ChangeRoutine() {
  Events().Dispatch<QTRGameEvent::VOLLEYBALL_GROUND_CHANGE_START>();
  Audio().PlaySound(kGroundChange);
  Routine sink = MoveGroundRoutine(HIDE_Y_POS, Ease::InQuad);
  co_await sink;
  SwapSunkGround();
  Routine rise = MoveGroundRoutine(SHOW_Y_POS, Ease::Linear);
  co_await rise;
  Events().Dispatch<QTRGameEvent::VOLLEYBALL_GROUND_CHANGE_OVER>();
}

void KiruHolderPlayGround::SwapSunkGround() {
  // The old piece is switched off and announced as hidden before shownGame_ moves on. For a change
  // from 2 to 3 the events are hide 2, show 3, then the toy's state with mini-game 9.
  GroundDict.At(shownGame_)->SetActive(false);
  Events().Dispatch<QTRGameEvent::VOLLEYBALL_PLAYEGROUND_HIDE>(shownGame_);

  shownGame_ = curGame;
  const Ref<Node> piece = GroundDict.At(shownGame_);
  // The held units' root is still down from the sinking, so the new piece starts at the same depth
  // and the two rise together.
  SetLocalY(*piece, HIDE_Y_POS);
  piece->SetActive(true);
  AnnounceShownGround();
}

void KiruHolderPlayGround::StateReset() {
  KiruHolderNormal::StateReset();
  if (!ifGroundChanging()) return;
  AnimRoutine.Stop();
  // The ids differ if the reset cut off the sinking of a change to another ground, so the swap is
  // still due. In the rising they are equal and only the heights need setting.
  if (shownGame_ != curGame) SwapSunkGround();
  for (const Ref<Node>& node : {GroundDict.At(shownGame_), HoldRoot}) SetLocalY(*node, SHOW_Y_POS);
  // The stopped routine no longer gets to send this, and without it the hoop would go on refusing
  // balls.
  Events().Dispatch<QTRGameEvent::VOLLEYBALL_GROUND_CHANGE_OVER>();
}

Routine KiruHolderPlayGround::MoveGroundRoutine(float y, Ease ease) {
  const Sequence move = TweenSequence(this);
  // The piece is looked up on each call, so the same code moves the old one down and, after the
  // swap, the new one up. Both tweens start at 0 to keep the units level with their ground.
  for (const Ref<Node>& node : {GroundDict.At(shownGame_), HoldRoot}) {
    move.Insert(0, TweenLocalY(node, y, CHANGE_DURATAION).SetEase(ease));
  }
  return FollowRoutine(move);
}

// --- What stands on it

Ref<Node> KiruHolderPlayGround::SetPlacerOnHolder(const RayHit& hit, Placer& placer, int holdTypeId,
                                                  bool ifOrder) {
  const Ref<Node> root = KiruHolderNormal::SetPlacerOnHolder(hit, placer, holdTypeId, ifOrder);
  if (!root) return {};
  Vec2 position = placer.TrsKiru()->Position();
  const float left = a->Position().x, right = b->Position().x;
  // A unit inside the strip goes to the nearer line. With lines at -1 and 1, x = -0.25 is 0.75
  // from the left and 1.25 from the right, so it moves to -1; the exact middle goes right.
  if (position.x >= left && position.x <= right)
    position.x = position.x - left < right - position.x ? left : right;
  // In mid-change it joins the others down there, and so comes up to where it was dropped.
  position.y += HoldRoot->LocalPosition().y;
  placer.TrsKiru()->SetXY(position);
  return root;
}

std::vector<Ref<IKiruUnit>> KiruHolderPlayGround::GetOrderedPlacers() const {
  std::vector<Ref<IKiruUnit>> units = ContainedUnits().Values();
  // Descending order puts the highest unit first, at the back. At equal heights the larger x comes
  // first, so the left unit is in front: (y 1, x 5) precedes (y 1, x 3).
  std::ranges::stable_sort(units, std::greater{}, [](const Ref<IKiruUnit>& unit) {
    return std::pair(unit->TrsSortRoot()->Position().y, unit->TrsDropRoot()->Position().x);
  });
  return units;
}

}  // namespace kiru
