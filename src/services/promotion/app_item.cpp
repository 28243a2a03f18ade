#include "services/promotion/app_item.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/render/bitmaps.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/address.h"
#include "platform/web.h"

namespace kiru {
namespace {

// At its own size, unless that is larger than a slot: a server's picture must not cover the screen.
void ShowPicture(Image& image, Ref<Sprite> sprite) {
  image.SetSpriteAtNativeSize(sprite);
  const Vec2 size = image.GetRect().Size();
  const Vec2 excess = size / AppItem::ICON_SIZE;
  image.GetRect().SetSize(size / std::max({1.0f, excess.x, excess.y}));
  image.GetNode().SetActive(true);
}

}  // namespace

Routine FetchSprite(std::string address, Ref<Sprite>* sprite) {
  std::optional<std::string> file;
  Routine get = WebGet(std::move(address), &file);
  co_await get;
  std::optional<Bitmap> bitmap = file ? DecodeImage(*file) : std::nullopt;
  *sprite = bitmap ? Sprite::FromBitmap(std::move(*bitmap)) : nullptr;
}

void AppItem::Init(Ref<Node> view, int position) {
  index = position;
  img_icon = view->Require<Image>("target");
  btn_icon = view->Require<Button>("target");
  img_moreapp = view->Require<Image>("target/moreapp");
  img_icon->GetNode().SetActive(false);
  img_moreapp->GetNode().SetActive(false);
}

void AppItem::LoadData() {
  IconRoutine.Stop();
  IconRoutine = StartRoutine(*this, LoadIcon());
}

Routine AppItem::LoadIcon() {
  if (itemData.badge) ShowPicture(*img_moreapp, itemData.badge);
  if (!icon_) {
    Routine fetch = FetchSprite(itemData.iconAddress, &icon_);
    co_await fetch;
  }
  if (!icon_ || !img_icon) co_return;

  ShowPicture(*img_icon, icon_);
  if (!itemData.ifChristmas) {
    img_icon->GetNode().SetLocalEuler(index % 2 == 0 ? SCALE_RANGE : -SCALE_RANGE);
  }
  if (!btn_icon) co_return;
  Signal<>& onClick = btn_icon->onClick;
  // A list that shows the item again loads it again.
  onClick.RemoveAll(this);
  onClick.Add(this, &AppItem::BtnClickHandle);
}

void AppItem::BtnClickHandle() { OpenAddress(itemData.link); }

void AppItem::OnDestroy() {
  if (icon_) icon_->Destroy();
}

}  // namespace kiru
