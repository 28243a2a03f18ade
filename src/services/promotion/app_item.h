#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "services/promotion/server_data.h"

namespace kiru {

class Button;
class Image;
class Node;
class Sprite;

// A picture fetched from the web. Whoever shows it holds it, and the last holder to let go destroys it, so
// that a picture that is replaced stays on the icons that still show it.
class FetchedPicture {
 public:
  explicit FetchedPicture(Ref<Sprite> picture) : sprite(picture) {}
  FetchedPicture(const FetchedPicture&) = delete;
  FetchedPicture& operator=(const FetchedPicture&) = delete;
  ~FetchedPicture();

  const Ref<Sprite> sprite;
};
using SharedPicture = std::shared_ptr<const FetchedPicture>;

// Leaves `picture` empty when the request fails or the answer is no picture.
Routine FetchSprite(std::string address, SharedPicture* picture);

// One icon of MoreApp's lists. It stays hidden until its picture has arrived.
class AppItem : public Object {
 public:
  static constexpr Vec2 ICON_SIZE{215, 215};
  // Degrees about each axis by which an icon of the side lists leans; neighbours lean opposite ways.
  static constexpr Vec3 SCALE_RANGE{0, 0, 8};

  // The badge that goes on every icon, shared by all of them for the run.
  static SharedPicture& MoreAppSprite();

  AppItem(std::shared_ptr<const ServerData> document, ServerData::app entry, bool christmas,
          bool showMoreappIcon)
      : serverData(std::move(document)),
        itemData(std::move(entry)),
        ifChristmas(christmas),
        ifShowMoreappIcon(showMoreappIcon) {}

  // Finds the parts of `Obj`, and hides both pictures.
  void Init();
  // Fetches the icon, again if it is already on its way.
  void LoadData();
  void BtnClickHandle();
  void Dispose() { IconRoutine.Stop(); }

  // The view that a list made for the item.
  Ref<Node> Obj;
  std::shared_ptr<const ServerData> serverData;
  ServerData::app itemData;
  // The position in its list.
  int index = 0;
  bool ifChristmas = false;
  bool ifShowMoreappIcon = false;
  Ref<Image> img_icon, img_moreapp;
  Ref<Button> btn_icon;
  RoutineHandle IconRoutine;

 private:
  void OnDestroy() override;
  Routine LoadIcon();

  SharedPicture badge_, icon_;
};

}  // namespace kiru
