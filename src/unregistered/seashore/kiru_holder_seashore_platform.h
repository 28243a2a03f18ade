#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/app/sprite_cache.h"
#include "holders/surfaces/kiru_holder_area_dropper.h"

namespace kiru {

class Animator;
class AudioClipBase;
class Sprite;
class SpriteRenderer;

// The seaside stage. A tap on its backdrop shows the next picture; a tap on a sound button switches the
// stage music and the two side effects on or off. All stages and buttons share that one switch.
class KiruHolderSeashorePlatform : public KiruHolderAreaDropper {
 public:
  static constexpr std::string_view SpArr[] = {"Hai_cbg_1", "Hai_cbg_2", "Hai_cbg_3", "Hai_cbg_4"};
  static constexpr std::string_view IMG_PATH = "images/kiruscene/seashore/";
  static constexpr int kMusic = 25006;

  // One button: it rings while the music plays.
  class SoundItem {
   public:
    static constexpr std::string_view IDLE_ANIM_NAME = "idle";
    static constexpr std::string_view PLAY_ANIM_NAME = "play";

    explicit SoundItem(Ref<Node> root);

    bool AnimState() const { return animState.value_or(false); }
    void SetAnimState(bool playing);

    Ref<Node> Root;
    Ref<Collider> colTrigger;
    Ref<Animator> amtSound;
    Ref<Node> goRing;

   private:
    std::optional<bool> animState;
  };

  using KiruHolderAreaDropper::KiruHolderAreaDropper;

  bool CanBeSelected(const UnitHit& hit, const UnitHits& hits) const override;
  // Pauses the music; the buttons stay as they are.
  void StateReset() override;
  void Dispose() override;

  int CurBgIndex() const { return curbgInd; }
  const std::vector<SoundItem>& Sounds() const { return sounds_; }
  Ref<AudioClipBase> SoundClip() const { return soundClip; }

 protected:
  void Init() override;
  void AddEvent() override;

 private:
  void OnClickHandle(KiruGesture& gesture);
  void UpdateSoundStateHandle(bool on);
  void OnSceneLoadedHandle(int sceneId);

  Ref<SpriteRenderer> spBg;
  Ref<Collider> colBgCollider;
  Ref<Node> goLEff, goREff, trsSounds;
  SpriteCache<> SpriteDict{IMG_PATH};
  int curbgInd = 0;
  std::vector<SoundItem> sounds_;
  // Made at the first switching on, and played and paused from then on.
  Ref<AudioClipBase> soundClip;
};

}  // namespace kiru
