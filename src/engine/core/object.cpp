#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/routine.h"

namespace kiru {
namespace {

// Identities outlive the engine, so that a handle kept from one run never finds an object of the next.
constinit std::vector<uint32_t> freeSlots;
constinit std::vector<Object*> awaitingFree;

}  // namespace

constinit std::vector<uint32_t> ObjectId::generations_;

ObjectId ObjectId::Issue() {
  ObjectId id;
  if (freeSlots.empty()) {
    id.slot_ = static_cast<uint32_t>(generations_.size());
    generations_.push_back(1);
  } else {
    id.slot_ = freeSlots.back();
    freeSlots.pop_back();
  }
  id.generation_ = generations_[id.slot_];
  return id;
}

void ObjectId::Revoke() const {
  if (!IsAlive()) return;
  // A slot whose generations are used up is never issued again.
  if (++generations_[slot_] != 0) freeSlots.push_back(slot_);
}

Object::~Object() {
  // Only an object on the stack, or a plain member, gets here alive.
  if (ownsRoutines_ && IsAlive()) StopAllRoutines(*this);
  id_.Revoke();
}

void Object::Destroy() {
  if (std::exchange(dying_, true)) return;
  if (ownsRoutines_) StopAllRoutines(*this);
  Guarded("OnDestroy", [this] { OnDestroy(); });
  id_.Revoke();
}

void DestroyAndFreeLater::operator()(Object* object) const {
  object->Destroy();
  awaitingFree.push_back(object);
}

void FreeDestroyedObjects() {
  // Freeing an owner lets go of what it owned, so the list grows while it is walked.
  for (size_t i = 0; i < awaitingFree.size(); ++i) delete awaitingFree[i];
  awaitingFree.clear();
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

void FailEmptyHandle(const char* accessor) {
  // The accessor's signature ends in "T = <type>]", which names the type even when it is incomplete.
  constexpr std::string_view kMarker = "T = ";
  std::string_view type = accessor;
  type.remove_prefix(type.rfind(kMarker) + kMarker.size());
  Fail("used an empty handle to {}", type.substr(0, type.rfind(']')));
}

}  // namespace kiru
