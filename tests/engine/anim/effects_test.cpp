/*
 * Counts live particles and measures a trail while the node is switched off and on or moved. Make
 * builds a one-second emitter on the shared node, which Reactivate then toggles.
 */
#include "engine/anim/particles.h"
#include "engine/anim/trail.h"
#include "engine/anim/tween.h"
#include "support/engine_test.h"

namespace kiru {
namespace {

class EffectsTest : public EngineTest {
 protected:
  EffectsTest() { AddSprite("dot"); }

  Ref<Particles> Make(const std::string& fields) {
    node = Build("Particles: {sprites: [dot], life: 1, " + fields + "}");
    return node->Require<Particles>();
  }
  void Reactivate() {
    node->SetActive(false);
    node->SetActive(true);
  }

  Ref<Node> node;
};

TEST_F(EffectsTest, ABurstEndsByItselfAndComesAgainAtEachActivation) {
  const Ref<Particles> particles = Make("burst: 7");
  EXPECT_TRUE(particles->IsPlaying());
  Wait(0.5f);
  Reactivate();
  // The second burst is 0.9 seconds old and whole; the first has been cleared, or the count could
  // be higher. At 1.1 seconds all are gone.
  Wait(0.9f);
  EXPECT_EQ(particles->LiveCount(), 7);
  Wait(0.2f);
  EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(EffectsTest, AStreamRunsFromPlayToStopAndThenLetsItsParticlesFinish) {
  const Ref<Particles> particles = Make("rate: 20, play: false");
  Step();
  EXPECT_FALSE(particles->IsPlaying());
  particles->Play();
  Reactivate();
  Wait(3);
  // At 20 a second and a life of 1 second the count settles at 20. Half a second after Stop, half
  // of them have died.
  EXPECT_NEAR(particles->LiveCount(), 20, 1);
  particles->Stop();
  Wait(0.5f);
  EXPECT_NEAR(particles->LiveCount(), 10, 1);
  Wait(0.6f);
  // Reactivating keeps the stopped state, just as it kept the playing one above.
  Reactivate();
  EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(EffectsTest, ParticlesLeaveTheGamesDiceAlone) {
  // A copy of the generator: if the effect had drawn from the shared one, the next values would
  // differ.
  RandomSource before = Random();
  Make("burst: 5, speed: [1, 2]");
  Step();
  EXPECT_EQ(Random().Value(), before.Value());
}

TEST_F(EffectsTest, ATrailCoversTheLastStretchAndIsClearedWhenDisabled) {
  node = Build("Trail: {seconds: 0.5}");
  const Ref<Trail> trail = node->Require<Trail>();
  TweenX(node, 12, 2).SetEase(Ease::Linear);
  Wait(1);
  // The node moves 6 units a second, so the last half second covers 3.
  EXPECT_NEAR(trail->RibbonLength(), 3, 0.15f);
  trail->SetEnabled(false);
  EXPECT_EQ(trail->RibbonLength(), 0);
}

}  // namespace
}  // namespace kiru
