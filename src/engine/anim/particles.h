#pragma once

#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/random.h"
#include "engine/core/tintable.h"
#include "engine/render/affine.h"
#include "engine/render/renderer.h"

namespace kiru {

class Sprite;

// A spray of small sprites, sized and turned by its node. Switching the node off clears it; unless it is
// authored with `play: false` it starts afresh at each activation.
class Particles final : public Renderer, public Tintable {
 public:
  // Starts to emit, unless it is emitting. On an inactive node it starts at the activation.
  void Play();
  // Emits no more; the live particles finish.
  void Stop();
  // While it emits or any particle lives.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int LiveCount() const { return static_cast<int>(particles_.size()); }

  // The colour of the particles born from now on, in place of the authored choice.
  void SetStartColor(Color color) { colors_.assign(1, color); }
  // Those that a new particle chooses from.
  const std::vector<Color>& StartColors() const { return colors_; }

  // Multiplies all particles, live ones too.
  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }

  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

  // For the engine, once a frame.
  static void UpdateAll();

 private:
  struct Particle {
    Ref<Sprite> sprite;
    Affine birthplace;  // the node's transform then
    Vec2 position, velocity;
    float angle, spin, size;
    float age, life;
    Color color;
  };

  void OnLoaded() override;
  void SetUp() override;
  void OnEnable() override;
  void OnDisable() override;

  void Update(float delta);
  void Emit(int count);
  float Roll(Vec2 range) { return random_.Range(range.x, range.y); }

  // As authored; docs/content.md explains them. Most Vec2 are ranges that each particle draws from.
  std::vector<Ref<Sprite>> sprites_;
  std::vector<Color> colors_;
  Color color_;
  int burst_ = 0;
  float rate_ = 0;
  float seconds_ = 0;
  bool playOnActivation_ = true;
  bool leftBehind_ = false;
  Vec2 area_{0};
  Vec2 life_{1};
  Vec2 speed_{0};
  Vec2 direction_{0, 360};
  float gravity_ = 0;
  float drag_ = 0;
  Vec2 size_{1};
  Vec2 angle_{0};
  Vec2 spin_{0};
  std::vector<float> grow_;
  std::vector<float> alpha_;

  std::vector<Particle> particles_;
  RandomSource random_;
  bool emitting_ = false;
  bool burstDue_ = false;
  float emittedSeconds_ = 0;
  float owed_ = 0;  // the part of a particle that the rate has built up
  ListSlot updateSlot_;
};

}  // namespace kiru
