/*
 * Drives three things that react to the opening of the cage: a bouquet, the base and the sparkles.
 * The bouquet and the base read the saved puzzle state at their first showing and then run a
 * routine each frame, and the bouquet also waits for the cage event. The sparkles depend on the
 * event alone.
 */
#include "unregistered/cathedral/cage_contents.h"

#include "engine/anim/particles.h"
#include "engine/core/error.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/model/kiru_scene.h"
#include "interact/scene_effects.h"
#include "unregistered/puzzle/puzzle_manager.h"

namespace kiru {
namespace {

constexpr int TARGET_BOUQUET_ID = 11078;
constexpr int TARGET_SYNC_ID = 11076;
constexpr float kSparkleSeconds = 20;

bool IsCageOpen() { return Puzzle::IsDone(Puzzle::EPuzzleEvent::CATHEDRAL_CAGE_ALL_DIAMOND_TRIGGERED); }

}  // namespace

// --- The bouquet

void CathderalCageBouquet_CB::SetUp() {
  trsBouquet = TrsKiru()->Require("bouquet");
  KiruCustomDecoratorBase::SetUp();
}

void CathderalCageBouquet_CB::AddEvent() {
  Events().AddEventListener<TLXGameEvent::UPDATE_CATHEDRAL_CAGE_STATE>(this, [this] {
    // Only a waiting bouquet reacts, so a repeated event cannot release a second one, and a
    // bouquet hidden from the start stays hidden.
    if (process == 2) process = 3;
  });
  ListenForFirstShowing(&CathderalCageBouquet_CB::OnSceneLoadedHandle);
}

void CathderalCageBouquet_CB::OnSceneLoadedHandle() {
  ifCageUnlocked = IsCageOpen();
  process = 0;
  WinRoutine = StartRoutine(*this, BouquetRoutine());
  ifInit = true;
}

Routine CathderalCageBouquet_CB::BouquetRoutine() {
  for (;;) {
    if (process == 0) {
      // With the cage already open this goes 0, 1 and the picture is hidden with nothing spawned.
      // Otherwise it goes 0, 2 and stays there until the event makes it 3.
      process = ifCageUnlocked ? 1 : 2;
    } else if (process == 1) {
      TrsKiru()->SetActive(false);
      co_return;
    } else if (process == 3) {
      Release();
      co_return;
    }
    co_await NextFrame{};
  }
}

void CathderalCageBouquet_CB::Release() {
  // The real bouquet takes over the picture's exact place, so the swap shows no jump.
  const Vec3 at = trsBouquet->Position();
  Effects().PlaySmokeEffAtPos(at);
  TrsKiru()->SetActive(false);
  const Ref<IKiruUnit> bouquet = UnitInScene()->SpawnUnit(TARGET_BOUQUET_ID);
  bouquet->TrsKiru()->SetPosition(at);
  const Ref<KiruDraggerDecorator> dragger = bouquet->GetTargetBehaviourDecorator<KiruDraggerDecorator>();
  if (!dragger) {
    ReportFailure(KiruUnitCfg().unitName, "the bouquet has no dragger, so it stays where it appeared");
    return;
  }
  // Sent by hand because no finger has dragged this unit. It reports the end of a drag at the
  // dragger's own end position.
  Events().Dispatch<EGameEvent::DRAGGER_MOVE_END>({bouquet->UnitIndex(), dragger->GetDragEndValidatePos()});
}

// --- The base

void CathedralCageBase_CB::AddEvent() { ListenForFirstShowing(&CathedralCageBase_CB::OnSceneLoadedHandle); }

void CathedralCageBase_CB::OnSceneLoadedHandle() {
  // Read once. If the cage opens later in this showing, the flag stays false and the base goes on
  // following its target.
  ifCageUnlocked = IsCageOpen();
  SyncRoutine = StartRoutine(*this, UpdatePosRoutine());
  ifInit = true;
}

Routine CathedralCageBase_CB::UpdatePosRoutine() {
  TargetUnit = UnitInScene()->FindUnitByCfgId(TARGET_SYNC_ID);
  co_await NextFrame{};
  for (;;) {
    // With nothing to follow, the base stays where it is.
    if (TargetUnit) TrsKiru()->SetPosition(TargetUnit->TrsKiru()->Position());
    // An open cage hides the base, and a missing target leaves it visible. Either way there is
    // nothing more to do each frame.
    if (ifCageUnlocked || !TargetUnit) {
      if (ifCageUnlocked) TrsKiru()->SetActive(false);
      co_return;
    }
    co_await NextFrame{};
  }
}

// --- The sparkles

void CathedralScreenEff_CB::SetUp() {
  psEff = RequireInView<Particles>();
  // Keeps the particles still until the event comes.
  psEff->Stop();
  KiruCustomDecoratorBase::SetUp();
}

void CathedralScreenEff_CB::AddEvent() {
  Events().AddEventListener<TLXGameEvent::UPDATE_CATHEDRAL_CAGE_STATE>(
      this, &CathedralScreenEff_CB::CageStateHandle);
}

void CathedralScreenEff_CB::CageStateHandle(bool open) {
  // The saved state is not consulted, so a scene loaded with the cage already open shows no
  // sparkles.
  if (open) AnimRoutine = StartRoutine(*this, EffectRoutine());
}

Routine CathedralScreenEff_CB::EffectRoutine() {
  psEff->Play();
  co_await Seconds{kSparkleSeconds};
  psEff->Stop();
}

}  // namespace kiru
