#pragma once

#include "engine/core/global.h"
#include "engine/scene/scene.h"
#include "engine/scene/script.h"

namespace kiru {

// A script of which there is one, kept across scene loads. An override of OnCreate calls this one first.
template <class T>
class SingletonObject : public Script {
 public:
  // Finds or makes one when there is none yet, or the last was destroyed.
  static T& Instance() {
    Ref<T>& instance = Global<Record>()._Instance;
    if (!instance) instance = Scenes().FindComponent<T>();
    if (!instance) instance = Node::Make("")->Add<T>();
    return *instance;
  }

 protected:
  void OnCreate() override {
    Global<Record>()._Instance = dynamic_cast<T*>(this);
    Scenes().KeepAcrossLoads(GetNode());
  }

 private:
  struct Record {
    Ref<T> _Instance;
  };
};

}  // namespace kiru
