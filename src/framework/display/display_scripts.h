#pragma once

#include "engine/core/math.h"
#include "engine/scene/script.h"

// Small components that only content places.
namespace kiru {

class Animator;
class Material;
class Renderer;
class SortingGroup;

// Makes its node's camera show 19.2 units across, on any screen less than twice as wide as it is high.
class CustomResizeCamera final : public Component {
 private:
  void OnCreate() override;
};

// Sets the letters of its node's Text further apart.
class TextSpacing final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float spacing = 0;  // Canvas units after each character.
};

// Slides the picture of its node's renderer round and round.
class TextureFlow final : public Script {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Material> mat;
  Vec2 speed{0.05f, 0};  // Pictures a second.
  Vec2 uvOffset{};
};

// Keeps its node's sorting group just in front of its parent's renderer.
class VideoOrderSync final : public Script {
 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Renderer> baseRender;
  Ref<SortingGroup> curSg;
};

// Logs its animator's event "OnAnimationComplete".
class LoopAnimation final : public Script {
 public:
  void OnAnimationComplete();

 private:
  void OnStart() override;

  Ref<Animator> animator;
};

}  // namespace kiru
