/*
 * Finds what play has left behind: things out of place and loops that play on. Look runs during
 * play and records where the units of each loaded scene are; Adrift is for afterwards, when things
 * have had time to settle, and holds the live units against that record. StrayLoops shares nothing
 * with them and reads the sounds as they are at the call. Both reports are empty when there is
 * nothing to tell.
 */
#include "drive/aftermath.h"

#include <fmt/format.h>

#include "framework/audio/audio_module.h"
#include "interact/draggers/kiru_dragger_decorator.h"
#include "interact/droppers/kiru_dropper_decorator.h"
#include "interact/kiru_interact_manager.h"
#include "interact/model/kiru_scene.h"

namespace kiru {
namespace {

// Closer than this to where the venue stood it, a thing counts as not moved.
constexpr float kUnmovedDistance = 0.05f;

Vec2 WhereIs(const IKiruUnit& unit) { return Vec2(unit.TrsKiru()->Position()); }

std::string Describe(const AbsKiruScene& scene, const IKiruUnit& unit, std::string_view what) {
  const Vec2 at = WhereIs(unit);
  return fmt::format("in venue {}, {} at ({:.2f}, {:.2f}) {}", scene.SceneId(), unit.KiruUnitCfg().unitName,
                     at.x, at.y, what);
}

bool CanBeMoved(const IKiruUnit& unit) {
  return unit.GetTargetBehaviourDecorator<KiruDraggerDecorator>() ||
         unit.GetTargetBehaviourDecorator<KiruDropperDecorator>();
}

}  // namespace

void VenueWatch::Look() {
  if (!GlobalExists<KiruInteractManager>()) return;
  const Ref<AbsKiruScene> scene = Interact().CurScene();
  if (!scene || !scene->IfLoaded()) return;
  // A scene is noted once. Noting it again would overwrite the first positions, and a thing
  // already moved would pass for unmoved.
  if (std::ranges::any_of(venues_, [&](const Seen& seen) { return seen.scene == scene; })) return;
  Seen& seen = venues_.emplace_back(Seen{scene, {}});
  for (const auto& [index, unit] : scene->SceneUnitDict) {
    // A unit that is not stored in the scene gets an entry without a position, so if it is loose
    // later it counts as moved wherever it hangs.
    seen.units[index.InstanceID] =
        unit->IsStoredInSceneUnits() ? std::optional<Vec2>(WhereIs(*unit)) : std::nullopt;
  }
}

std::vector<std::string> VenueWatch::Adrift() const {
  std::vector<std::string> lines;
  for (const Seen& seen : venues_) {
    if (!seen.scene) continue;
    for (const auto& [index, unit] : seen.scene->SceneUnitDict) {
      if (!CanBeMoved(*unit)) continue;
      // Asked before the stored check, so a falling thing gets this line and no second one.
      if (const auto dropper = unit->GetTargetBehaviourDecorator<KiruDropperDecorator>();
          dropper && dropper->IsFalling()) {
        lines.push_back(Describe(*seen.scene, *unit, "is still falling"));
        continue;
      }
      if (!unit->IsStoredInSceneUnits()) continue;
      // A unit with no entry came after the first look and counts as moved. One noted at (1.00,
      // 2.00) and now at (1.03, 2.00) is 0.03 away, under 0.05, and is passed over.
      const auto first = seen.units.find(index.InstanceID);
      const bool unmoved = first != seen.units.end() && first->second &&
                           Distance(*first->second, WhereIs(*unit)) < kUnmovedDistance;
      if (!unmoved) lines.push_back(Describe(*seen.scene, *unit, "hangs in the air"));
    }
  }
  return lines;
}

std::vector<std::string> StrayLoops() {
  std::vector<std::string> lines;
  if (!GlobalExists<AudioModule>()) return lines;
  const Ref<AudioClipBase> music = Audio().CurBgm();
  for (const auto& [index, clip] : Audio().LiveSounds()) {
    const bool loops = clip->HandleType() == EAudioFinHandleType::Circulate || clip->Loop();
    // The music is told apart by the clip itself, not by its path. With no music playing, each
    // loop is reported.
    if (loops && !(music && music == clip.get())) {
      lines.push_back(fmt::format("the loop {} ({}) plays on", index.AssetPath, index.AudioCfgID.value));
    }
  }
  return lines;
}

}  // namespace kiru
