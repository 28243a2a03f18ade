#pragma once

#include "engine/scene/component.h"

namespace kiru {

// Reserved: loading is covered by the panel UILoading, and nothing ever becomes the instance.
class CKiruLoadingManager : public Component {
 public:
  static Ref<CKiruLoadingManager> Instance() { return nullptr; }
};

}  // namespace kiru
