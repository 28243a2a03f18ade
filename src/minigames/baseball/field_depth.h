#pragma once

#include "engine/scene/script.h"

namespace kiru {

// Makes its node smaller, and sorts it further back, as it goes up the field: the ballpark is seen from
// behind the plate, so up the screen is away from the child.
class FieldDepth final : public Script {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  float nearY = 0;  // Where the node has its authored scale,
  float farY = 1;   // and where it has farScale times that.
  float farScale = 1;
  float restScale = 1;
};

}  // namespace kiru
