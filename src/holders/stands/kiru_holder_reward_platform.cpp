/*
 * Extends the multi-point holder with a wallpaper, flags and effects that answer to taps. One
 * click handler compares the tapped collider with the controls found in Init. The sprite sets are
 * loaded by path at each change; the wallpaper's place in its set is kept as an index, while a
 * flag's is found from the sprite it shows.
 */
#include "holders/stands/kiru_holder_reward_platform.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/assetbundle_module.h"
#include "interact/placers/kiru_placer_decorator_base.h"
#include "interact/touch_router.h"

namespace kiru {
namespace {

constexpr std::string_view kWallpapersPath = "kiruscenedata/pingpang/bg";
constexpr std::string_view kFlagsPath = "kiruscenedata/pingpang/flag";

std::vector<Ref<Sprite>> LoadSet(std::string_view path) {
  std::vector<Ref<Sprite>> sprites = AssetbundleModule::LoadAll<Sprite>(path);
  // Callers take a remainder by the size of the set and index into it, so an empty one must not
  // get through.
  if (sprites.empty()) Fail("there are no sprites in {}", path);
  return sprites;
}

// A picture that is not of the set counts as its first.
void ChangeFlag(SpriteRenderer& flag) {
  const std::vector<Ref<Sprite>> allFlags = LoadSet(kFlagsPath);
  const auto shown = std::ranges::find(allFlags, flag.GetSprite());
  const size_t index = shown == allFlags.end() ? 0 : static_cast<size_t>(shown - allFlags.begin());
  // The last flag is followed by the first: with four flags, index 3 leads to (3 + 1) % 4 = 0.
  flag.SetSprite(allFlags[(index + 1) % allFlags.size()]);
}

}  // namespace

void KiruHolderRewardPlatform::Init() {
  KiruHolderMultiPoint::Init();
  const Node& root = *TrsKiru();
  wallpaper = root.Require<SpriteRenderer>("wallpaper");
  colarr_l = root.Require("arr_l")->GetInChildren<Collider>(Include::Inactive);
  colarr_r = root.Require("arr_r")->GetInChildren<Collider>(Include::Inactive);
  collight = root.Require<Collider>("light");
  flags = root.Require("flags");
  effects = root.Require("effects");
  effects->SetActive(false);
  SetCurBgInd(0);
}

void KiruHolderRewardPlatform::AddEvent() {
  KiruHolderMultiPoint::AddEvent();
  Touches().ClickEvent.Add(this, &KiruHolderRewardPlatform::OnClickHandle);
}

void KiruHolderRewardPlatform::RedirectPlacerPos(Placer& placer, Vec3 pointPos) {
  // The unit's drop node, not its root, is what ends up on the point; z is the point's own.
  placer.TrsKiru()->SetPosition(pointPos - Vec3(placer.Outermost()->DropNodeOffset(), 0));
}

void KiruHolderRewardPlatform::OnClickHandle(KiruGesture& gesture) {
  if (!IsFirstHit(gesture)) return;
  const Ref<Collider> tapped = gesture.FirstCollider;
  if (tapped == colarr_l) return SetCurBgInd(curBgInd - 1);
  if (tapped == colarr_r) return SetCurBgInd(curBgInd + 1);
  if (tapped == collight) return effects->SetActive(!effects->IsActive());
  if (tapped->GetNode().Parent() == flags) ChangeFlag(*tapped->GetNode().Require<SpriteRenderer>());
}

void KiruHolderRewardPlatform::SetCurBgInd(int index) {
  const std::vector<Ref<Sprite>> allBgs = LoadSet(kWallpapersPath);
  const int count = static_cast<int>(allBgs.size());
  // Adding count keeps a step to the left from giving a negative remainder: with five wallpapers,
  // -1 becomes (-1 + 5) % 5 = 4.
  curBgInd = (index + count) % count;
  wallpaper->SetSprite(allBgs[static_cast<size_t>(curBgInd)]);
}

}  // namespace kiru
