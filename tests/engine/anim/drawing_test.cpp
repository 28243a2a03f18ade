/*
 * Renders small animated scenes and probes the colour at chosen points, including points that must
 * have stayed empty or hidden.
 */
#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/render/picture_test.h"

namespace kiru {
namespace {

using AnimationPicture = PictureTest;

TEST_F(AnimationPicture, AnArmatureDrawsItsBonesInOrderWhereTheDrawingHasThem) {
  AddSprite("toy/body", {4, 4}, kRed);
  AddSprite("toy/cape", {6, 1}, kBlue);
  AddSprite("toy/calm", {1, 1}, kBlue, {1, 1});
  AddSprite("toy/glad", {1, 1}, kWhite, {-1, 1});
  Build(R"(
    art: toy
    Armature:
      bones: {body: root, face: {displays: [calm, glad], show: glad}, cape: {behind: body}}
      play: idle
      animations: {idle: {x: 3, face.color: "#00FF00"}})");
  // Everything is shifted by 3. The cape would cover the body at (3, 0) if it were not drawn
  // behind it. The white glad turns green at (2, 1), while red at (4, 1) shows that calm is not
  // drawn.
  ExpectPicture({{{3, 0}, kRed}, {{5.5f, 0}, kBlue}, {{2, 1}, kGreen}, {{4, 1}, kRed}, {{-1, 1}, kBlack}});
}

TEST_F(AnimationPicture, ParticlesAndATrailStayWhereTheirNodeHasBeen) {
  AddSprite("dot");
  const Ref<Node> node = Build(R"(
    Trail: {seconds: 2, widths: [1], colors: ["#0000FF"]}
    /eff: {pos: [0, 2], Particles: {sprites: [dot], burst: 1, life: 2, leftBehind: true}})");
  node->Require<Particles>("eff")->SetStartColor(kGreen);
  TweenX(node, 6, 1);
  Wait(1);
  // The dot stays at its birthplace while the node is at x = 6. The trail is 1 wide, so it reaches
  // 0.5 up: 0.3 is inside and 0.7 outside.
  ExpectPicture({{{0.2f, 2}, kGreen}, {{6, 2}, kBlack}, {{3, 0.3f}, kBlue}, {{3, 0.7f}, kBlack}});
}

}  // namespace
}  // namespace kiru
