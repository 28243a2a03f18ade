#include "services/promotion/app_item.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/core/global.h"
#include "engine/render/bitmaps.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/address.h"
#include "platform/web.h"

namespace kiru {
namespace {

// A server's picture is refused by its header when it is larger than this, or its file when it is larger
// than kMostIconFileBytes; one that passes is shrunk to the size of a slot before it is kept.
constexpr int kMostIconSide = 1024;
constexpr size_t kMostIconFileBytes = 2 << 20;

struct SharedBadge {
  SharedPicture picture;
};

// At its own size, unless that is larger than a slot: a server's picture must not cover the screen.
void ShowPicture(Image& image, Ref<Sprite> sprite) {
  image.SetSpriteAtNativeSize(sprite);
  const Vec2 size = image.GetRect().Size();
  const Vec2 excess = size / AppItem::ICON_SIZE;
  image.GetRect().SetSize(size / std::max({1.0f, excess.x, excess.y}));
  image.GetNode().SetActive(true);
}

// Upright in the seasonal list; in the side lists, neighbours lean opposite ways.
float LeanOf(const AppItem& item) {
  if (item.ifChristmas) return 0;
  return item.index % 2 == 0 ? 1 : -1;
}

}  // namespace

FetchedPicture::~FetchedPicture() {
  if (sprite) sprite->Destroy();
}

Routine FetchSprite(std::string address, SharedPicture* picture) {
  std::optional<std::string> file;
  Routine get = WebGet(std::move(address), &file, kWebSeconds, kMostIconFileBytes);
  co_await get;
  std::optional<Bitmap> bitmap = file ? DecodeImage(*file, kMostIconSide) : std::nullopt;
  if (!bitmap) {
    *picture = nullptr;
    co_return;
  }
  const int slot = static_cast<int>(std::max(AppItem::ICON_SIZE.x, AppItem::ICON_SIZE.y));
  *picture =
      std::make_shared<const FetchedPicture>(Sprite::FromBitmap(ShrinkToFit(std::move(*bitmap), slot)));
}

SharedPicture& AppItem::MoreAppSprite() { return Global<SharedBadge>().picture; }

void AppItem::Init() {
  if (!Obj) return;
  img_icon = Obj->Require<Image>("target");
  btn_icon = Obj->Require<Button>("target");
  img_moreapp = Obj->Require<Image>("target/moreapp");
  img_icon->GetNode().SetActive(false);
  img_moreapp->GetNode().SetActive(false);
}

void AppItem::LoadData() {
  IconRoutine.Stop();
  IconRoutine = StartRoutine(*this, LoadIcon());
}

Routine AppItem::LoadIcon() {
  // Without a badge, after its fetch has failed, the icon goes without one.
  badge_ = ifShowMoreappIcon ? MoreAppSprite() : nullptr;
  if (badge_) ShowPicture(*img_moreapp, badge_->sprite);
  if (!icon_) {
    Routine fetch = FetchSprite(serverData->baseUrl + itemData.icon, &icon_);
    co_await fetch;
  }
  if (!icon_ || !img_icon) co_return;

  ShowPicture(*img_icon, icon_->sprite);
  img_icon->GetNode().SetLocalEuler(SCALE_RANGE * LeanOf(*this));
  if (!btn_icon) co_return;
  Signal<>& onClick = btn_icon->onClick;
  // A list that shows the item again loads it again.
  onClick.RemoveAll(this);
  onClick.Add(this, &AppItem::BtnClickHandle);
}

void AppItem::BtnClickHandle() { OpenAddress(itemData.link); }

void AppItem::OnDestroy() {
  badge_.reset();
  icon_.reset();
}

}  // namespace kiru
