/*
 * Emits, moves and draws short-lived sprites for a node. An enabled effect sits in a shared list
 * that UpdateAll walks. Update moves and ages the live particles, drops the finished ones and then
 * emits new ones; Draw sizes and fades them by their age. Play and Stop change only the state of
 * emission, so particles already in the air live out their time.
 */
#include "engine/anim/particles.h"

#include "engine/anim/gradient.h"
#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/core/clock.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

ActiveList<Particles>& Running() { return Global<ActiveList<Particles>>(); }

// Gives each effect dice of its own, so that decoration never disturbs the game's.
struct Seeds {
  // Goes up with each SetUp, so an effect's seed follows from the order in which effects are set
  // up.
  uint64_t next = 1;
};

}  // namespace

void Particles::Describe(Fields& fields) {
  fields("sprites", sprites_);
  fields("colors", colors_);
  fields("color", color_);
  fields("burst", burst_);
  fields("rate", rate_);
  fields("seconds", seconds_);
  fields("play", playOnActivation_);
  fields("leftBehind", leftBehind_);
  fields("area", area_);
  fields("life", life_);
  fields("speed", speed_);
  fields("direction", direction_);
  fields("gravity", gravity_);
  fields("drag", drag_);
  fields("size", size_);
  fields("angle", angle_);
  fields("spin", spin_);
  fields("grow", grow_);
  fields("alpha", alpha_);
  Renderer::Describe(fields);
}

void Particles::OnLoaded() {
  Renderer::OnLoaded();
  if (sprites_.empty()) Fail("particles need 'sprites'");
  if (burst_ <= 0 && rate_ <= 0) Fail("particles need a 'burst' or a 'rate'");
  // Draw divides by `life`, and either end of the range may be the smaller one.
  if (std::min(life_.x, life_.y) <= 0) Fail("a particle's 'life' must be above 0");
}

void Particles::SetUp() {
  Renderer::SetUp();
  random_ = RandomSource(Global<Seeds>().next++);
}

void Particles::OnEnable() {
  Renderer::OnEnable();
  Running().Add(*this, updateSlot_);
  if (playOnActivation_) Play();
}

void Particles::OnDisable() {
  Renderer::OnDisable();
  Running().Remove(updateSlot_);
  particles_.clear();
  // A fountain that code turned on runs again when its room comes back; a one-off burst does not.
  if (rate_ <= 0 || seconds_ > 0) Stop();
}

void Particles::Play() {
  if (std::exchange(emitting_, true)) return;
  burstDue_ = true;
  emittedSeconds_ = owed_ = 0;
}

void Particles::Stop() { emitting_ = false; }

void Particles::Update(float delta) {
  // The decay is exponential, so two half steps slow a particle as much as one whole step.
  const float slowing = std::exp(-drag_ * delta);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity - Vec2(0, gravity_ * delta)) * slowing;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;

  // The burst waits for this step, so that it sees the place and colour set after Play or the activation.
  if (std::exchange(burstDue_, false)) Emit(burst_);
  // At a rate of 25 and a step of 0.05 seconds, 1.25 particles are owed: one is born and 0.25
  // carries over to the next step.
  owed_ += rate_ * delta;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  emittedSeconds_ += delta;
  // Without a rate the burst is all there is. A `seconds_` of 0 sets no time limit.
  if (rate_ <= 0 || (seconds_ > 0 && emittedSeconds_ >= seconds_)) Stop();
}

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    // The new element is value-initialised, which is what starts its `age` at 0.
    Particle& particle = particles_.emplace_back();
    particle.sprite = random_.Pick(sprites_);
    particle.birthplace = GetNode().WorldMatrix();
    particle.position = area_ * Vec2{random_.Value() - 0.5f, random_.Value() - 0.5f};
    const float direction = Roll(direction_);
    particle.velocity = Rotated({Roll(speed_), 0}, direction);
    particle.angle = Roll(angle_);
    particle.spin = Roll(spin_);
    particle.size = Roll(size_);
    particle.life = Roll(life_);
    if (!colors_.empty()) particle.color = random_.Pick(colors_);
  }
}

void Particles::UpdateAll() {
  const float delta = Time().Delta();
  Running().ForEach([delta](Particles& particles) {
    // IsPlaying stays true after Stop while particles live, so they still move and expire.
    if (particles.IsPlaying()) Guarded("particles", [&] { particles.Update(delta); });
  });
}

void Particles::Draw(Painter& painter) {
  const Affine toWorld = GetNode().WorldMatrix();
  for (const Particle& particle : particles_) {
    // Stays below 1, since Update erases a particle once its age reaches its life.
    const float t = particle.age / particle.life;
    const Affine place =
        Affine::From(particle.position, particle.angle, Vec2(particle.size * GradientAt(grow_, t, 1.f)));
    Color color = particle.color * color_;
    color.a *= GradientAt(alpha_, t, 1.f);
    // Particles that are left behind keep the transform of their birth; the others follow the
    // node.
    painter.DrawSprite(*particle.sprite, (leftBehind_ ? particle.birthplace : toWorld) * place, color);
  }
}

}  // namespace kiru
