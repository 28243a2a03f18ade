#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace kiru {

class Button;
class Image;
class Node;
class Sprite;

// Leaves `sprite` empty when the request fails or the answer is no picture. The caller destroys the sprite.
Routine FetchSprite(std::string address, Ref<Sprite>* sprite);

// One icon of MoreApp's lists. It stays hidden until its picture has arrived.
class AppItem : public Object {
 public:
  static constexpr Vec2 ICON_SIZE{215, 215};
  // Degrees about each axis by which an icon of the side lists leans; neighbours lean opposite ways.
  static constexpr Vec3 SCALE_RANGE{0, 0, 8};

  struct Entry {
    std::string iconAddress;
    std::string link;
    // Empty for an icon without one.
    Ref<Sprite> badge;
    bool ifChristmas = false;
  };

  explicit AppItem(Entry entry) : itemData(std::move(entry)) {}

  void Init(Ref<Node> view, int position);
  void LoadData();
  void BtnClickHandle();
  void Dispose() { IconRoutine.Stop(); }

 private:
  void OnDestroy() override;
  Routine LoadIcon();

  Entry itemData;
  int index = 0;
  Ref<Image> img_icon, img_moreapp;
  Ref<Button> btn_icon;
  Ref<Sprite> icon_;
  RoutineHandle IconRoutine;
};

}  // namespace kiru
