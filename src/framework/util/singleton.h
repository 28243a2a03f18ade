#pragma once

#include "engine/core/global.h"
#include "engine/core/object.h"

namespace kiru {

// A manager that is made on first use and lives for the run.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() { return Global<T>(); }

  virtual void Dispose() {}
};

}  // namespace kiru
