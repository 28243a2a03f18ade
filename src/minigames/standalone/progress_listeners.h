#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace kiru {

class Armature;
class Fields;

// A small picture of one game that moves while its game loads.
class IProgressListener {
 public:
  virtual void Active(bool b) = 0;
  // From 0 to 1.
  virtual void SetProgress(float progress) = 0;

 protected:
  ~IProgressListener() = default;
};

// An arrow that flies across.
struct ArrowProgress final : IProgressListener {
  Ref<Node> baseObject;
  Ref<Node> Arrow;

  void Active(bool b) override;
  void SetProgress(float progress) override;
  void Describe(Fields& fields);
};

// A swimmer that crosses.
struct SwimProgress final : IProgressListener {
  Ref<Node> zqm;  // zhuqiaomei: the rabbit

  void Active(bool b) override;
  void SetProgress(float progress) override;
  void Describe(Fields& fields);
};

// A ball that rolls across: also the football's and the basketball's.
struct BaseBallProgress final : IProgressListener {
  Ref<Node> Icon;
  float Sides = 1;  // how far it rolls in one turn

  void Active(bool b) override;
  void SetProgress(float progress) override;
  void Describe(Fields& fields);
};

// A bat that bounces a ball.
struct PingPangProgress final : IProgressListener {
  Ref<Node> baseObject;
  Ref<Node> batObj;
  Ref<Node> ballObj;

  void Active(bool b) override;
  void SetProgress(float) override {}
  void Describe(Fields& fields);

 private:
  Tween bat_;
  Tween ball_;
};

// A ball that goes up and down.
struct VolleyballProgress final : IProgressListener {
  Ref<Node> baseObj;
  Ref<Node> image;
  Tween sq;

  void Active(bool b) override;
  void SetProgress(float) override {}
  void Describe(Fields& fields);
};

// A gymnast who tumbles, now faster, now slower.
struct TiCaoProgress final : IProgressListener {
  Ref<kiru::Armature> Armature;
  bool inited = false;
  // The owner of its armature listener.
  Ref<Object> owner;

  void Active(bool b) override;
  void SetProgress(float) override {}
  void Describe(Fields& fields);

 private:
  void PlayAny();
};

}  // namespace kiru
