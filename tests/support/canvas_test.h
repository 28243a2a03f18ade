#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "support/engine_test.h"

namespace kiru {

// Adds a camera with a canvas, and fingers. Points are canvas units from the middle of the screen.
template <class Base>
class WithCanvas : public Base {
 protected:
  // Builds a panel that fills the canvas from the children given.
  Ref<Node> Show(const std::string& childrenYaml) {
    if (!canvas) {
      const Ref<Node> root = this->Build("{/camera: {tag: MainCamera, Camera: {}}, /ui: {Canvas: /camera}}");
      camera = root->Require<Camera>("camera");
      canvas = root->Require<Canvas>("ui");
    }
    return this->Build("{Rect: fill, " + childrenYaml + "}", canvas->GetNode());
  }

  static Vec2 OnScreen(Vec2 point) { return Screen().Size() / 2.0f + point; }

  void Down(Vec2 point, int finger = 0) {
    Global<Input>().FingerDown(finger, OnScreen(point));
    this->Step();
  }
  void Move(Vec2 point, int finger = 0) {
    Global<Input>().FingerMove(finger, OnScreen(point));
    this->Step();
  }
  void Up(int finger = 0) {
    Global<Input>().FingerUp(finger);
    this->Step();
  }
  void Tap(Vec2 point) {
    Down(point);
    Up();
  }

  static std::vector<std::string> NamesAt(Vec2 point) {
    std::vector<std::string> names;
    for (const UiHit& hit : Pointers().RayCast(OnScreen(point))) names.push_back(hit.node->Name());
    return names;
  }

  Ref<Camera> camera;
  Ref<Canvas> canvas;
};

using CanvasTest = WithCanvas<EngineTest>;

}  // namespace kiru
