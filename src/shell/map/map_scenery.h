#pragma once

#include <vector>

#include "shell/map/map_object.h"

// The things in the town that are only looked at.
namespace kiru {

class Armature;
class Renderer;
class SpriteRenderer;

class MapDBView final : public MapUnitView {
 public:
  explicit MapDBView(const Node& node);
  int Reorder(int baseOrder) override;

 private:
  Ref<Armature> dbData;
};

// A decoration that moves by itself.
class MapDBUnit final : public MapObject {
 public:
  using MapObject::MapObject;
  Ref<MapDBView> DBView;

 private:
  void InitView() override { DBView = MakeView<MapDBView>(); }
};

class MapSpriteView final : public MapUnitView {
 public:
  explicit MapSpriteView(const Node& node);
  int Reorder(int baseOrder) override;

 private:
  Ref<SpriteRenderer> spTarget;
};

// A still picture that walkers pass in front of and behind.
class MapSpriteUnit final : public MapObject {
 public:
  using MapObject::MapObject;
  Ref<MapSpriteView> SpriteView;

 private:
  void InitView() override { SpriteView = MakeView<MapSpriteView>(); }
};

class MapCoverView final : public MapUnitView {
 public:
  explicit MapCoverView(const Node& node);
  int Reorder(int baseOrder) override;

 private:
  std::vector<Ref<Renderer>> renders;
};

// Something overhead, drawn above the town wherever it hangs.
class MapCover final : public MapObject {
 public:
  using MapObject::MapObject;
  Ref<MapCoverView> coverView;

 private:
  void InitView() override { coverView = MakeView<MapCoverView>(); }
};

}  // namespace kiru
