#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "shell/map/map_object.h"

namespace kiru {

// A door shows nothing itself: it is part of its building's picture.
class MapHousePointView final : public MapUnitView {
 public:
  using MapUnitView::MapUnitView;
  int Reorder(int) override { return 0; }
};

// A door, which leads into a venue behind the loading cover.
class MapHousePoint final : public MapObject {
 public:
  struct House {
    std::string_view name;  // Of the door's node.
    int sceneId;
    int spare;            // A second number of each house, which nothing reads.
    Vec2 returnPosition;  // Where the avatar stands afterwards, in the map's own space.
  };

  static constexpr auto HouseSceneDict = std::to_array<House>({
      {"1", 15, 3, {16.59f, 7.54f}},   // Racket hall.
      {"2", 13, 2, {11.94f, 12.81f}},  // Paddock.
      {"3", 18, 4, {20.04f, 22.97f}},  // Ballpark.
      {"4", 16, 0, {29.17f, 15.14f}},  // Stadium.
      {"5", 14, 1, {32.15f, 23.26f}},  // Court.
      {"6", 11, 1, {41.98f, 23.9f}},   // Clubhouse.
      {"7", 12, 1, {36.92f, 16.11f}},  // Gym.
      {"8", 17, 1, {35.76f, 8.61f}},   // Pool, west door.
      {"9", 17, 1, {45.47f, 9.37f}},   // Pool, east door.
  });

  // Throws when the node is not named after a house.
  explicit MapHousePoint(Node& node);

  const House& GetHouse() const { return house_; }
  // Goes in at once, provided that the map is the current panel and nothing on it is in progress.
  void EnterSceneHandle();

 private:
  void InitView() override { MakeView<MapHousePointView>(); }
  void OnCollideWithPlayer() override;

  const House& house_;
};

}  // namespace kiru
