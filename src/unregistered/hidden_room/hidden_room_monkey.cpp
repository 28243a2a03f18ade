/*
 * Switches a monkey between idling and dancing, and plays the music while all the recorded monkeys
 * dance. Each monkey writes its state into the shared troupe and dispatches
 * HIDDENROOM_MONKEY_STATE_UPDATE. The first monkey alone listens for that event, checks the whole
 * record and starts or stops the loop. Nothing is played until that monkey's scene has finished
 * loading.
 */
#include "unregistered/hidden_room/hidden_room_monkey.h"

#include <algorithm>
#include <utility>

#include "engine/anim/armature.h"
#include "framework/audio/audio_module.h"

namespace kiru {
namespace {

// Played, looping, while every monkey dances.
constexpr SoundId TargetAudioId{223001};

// Shared by every monkey of the run. Those disposed keep their entry.
struct MonkeyTroupe {
  OrderedMap<KiruIndex, bool> AllMonkeyStat;
  // Holds the default index until the first SetUp claims it.
  KiruIndex FirstInd;
  // Set once the monkeys' venue has been shown, so that their first steps play no music.
  bool ifCanValidate = false;
  Ref<AudioClipBase> audioClip;

  // Empties the handle as it stops the sound, because UpdateMonkeyState takes an empty handle to
  // mean that no loop is playing.
  void StopMusic() { Audio().StopSound(std::exchange(audioClip, {})); }
};
MonkeyTroupe& Troupe() { return Global<MonkeyTroupe>(); }

}  // namespace

void HiddenRoomMonkey_CB::SetUp() {
  MonkeyTroupe& troupe = Troupe();
  troupe.AllMonkeyStat[UnitIndex()] = false;
  // Must be settled before AddEvent runs, since IsFirst decides there who listens for the troupe.
  if (troupe.FirstInd == KiruIndex{}) troupe.FirstInd = UnitIndex();
  dbAnim = TrsKiru()->GetInChildren<Armature>();
  if (!dbAnim) Fail("the monkey {} has no active figure", TrsKiru()->Path());
  KiruCustomDecoratorBase::SetUp();
  // monkeyState is still empty here and so differs from false: this call does start the idle
  // animation and does not return early.
  SetMonkeyState(false);
}

bool HiddenRoomMonkey_CB::IsFirst() const { return Troupe().FirstInd == UnitIndex(); }

void HiddenRoomMonkey_CB::AddEvent() {
  ListenForTaps(&HiddenRoomMonkey_CB::ClickHandle);
  // With a single listener, one change leads to one check of the troupe, however many monkeys
  // there are.
  if (!IsFirst()) return;
  Events().AddEventListener<TLXGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE>(
      this, &HiddenRoomMonkey_CB::UpdateMonkeyState);
  Events().AddEventListener<EGameEvent::ON_SCENE_LOAD_FINISH>(this, &HiddenRoomMonkey_CB::OnSceneLoaded);
}

void HiddenRoomMonkey_CB::SetMonkeyState(bool dancing) {
  if (monkeyState == dancing) return;
  monkeyState = dancing;
  dbAnim->FadeIn(dancing ? DJ_ANIM_NAME : HD_ANIM_NAME, Armature::kAsAuthored, FADE_DURATION);
  // Recorded before the dispatch, so that the check it sets off can count this change.
  Troupe().AllMonkeyStat[UnitIndex()] = dancing;
  Events().Dispatch<TLXGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE>();
}

void HiddenRoomMonkey_CB::OnSceneLoaded(int sceneId) {
  if (!IsInScene(sceneId)) return;
  Troupe().ifCanValidate = true;
  Events().Dispatch<TLXGameEvent::HIDDENROOM_MONKEY_STATE_UPDATE>();
}

void HiddenRoomMonkey_CB::UpdateMonkeyState() {
  MonkeyTroupe& troupe = Troupe();
  if (!troupe.ifCanValidate) return;
  const std::vector<bool> states = troupe.AllMonkeyStat.Values();
  // Three monkeys at true, true, false give false and stop the music; a tap on the third gives
  // true and starts it. The list cannot be empty, as the listening monkey entered itself in SetUp.
  const bool all = std::ranges::all_of(states, [](bool dancing) { return dancing; });
  if (!all) {
    troupe.StopMusic();
  } else if (!troupe.audioClip) {  // A second loop could never be stopped.
    troupe.audioClip = Audio().PlaySound(TargetAudioId, EAudioFinHandleType::Circulate);
  }
}

void HiddenRoomMonkey_CB::StateReset() {
  if (IsFirst()) Troupe().StopMusic();
}

void HiddenRoomMonkey_CB::Dispose() {
  if (IsFirst()) Troupe().StopMusic();
  KiruCustomDecoratorBase::Dispose();
}

}  // namespace kiru
