#pragma once

#include <concepts>

#include "engine/core/object.h"

namespace kiru {
namespace detail {

template <class T>
inline T* globalInstance = nullptr;

void AddGlobal(Object* object, void (*reset)());

template <class T>
[[gnu::noinline]] void MakeGlobal() {
  T* instance = globalInstance<T> = new T();
  const auto reset = [] { delete std::exchange(globalInstance<T>, nullptr); };
  if constexpr (std::derived_from<T, Object>) {
    AddGlobal(instance, reset);
    ObjectAccess::SetUp(*instance);
  } else {
    AddGlobal(nullptr, reset);
  }
}

}  // namespace detail

// The run's one T, made on first use (an Object is set up too, and can already be reached while it is).
// Every singleton and all class-wide state lives here, so that a test can start the app twice:
//
//   struct HolderRegistry { std::vector<Ref<Holder>> all; };
//   Global<HolderRegistry>().all.push_back(this);
template <class T>
T& Global() {
  if (!detail::globalInstance<T>) [[unlikely]] {
    detail::MakeGlobal<T>();
  }
  return *detail::globalInstance<T>;
}

template <class T>
bool GlobalExists() {
  return detail::globalInstance<T> != nullptr;
}

// Ends the run: destroys the globals that are Objects, newest first, and only then frees them all.
void ResetGlobals();

}  // namespace kiru
