#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kiru {

using Action = std::function<void()>;

// The identity of an Object. It is never given to another one, and can be asked about for ever.
class ObjectId {
 public:
  bool IsAlive() const { return generation_ != 0 && generations_[slot_] == generation_; }
  uint64_t Value() const { return uint64_t{generation_} << 32 | slot_; }
  bool operator==(const ObjectId&) const = default;

 private:
  friend class Object;
  static ObjectId Issue();
  void Revoke() const;

  static std::vector<uint32_t> generations_;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// Anything that others point at: nodes, components, assets, units, sounds, managers. Main thread only.
// An interface whose implementers are held through handles derives from Object as well.
class Object {
 public:
  Object() : id_(ObjectId::Issue()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Ends the object at once: its routines stop, OnDestroy runs, then every handle to it reads as empty, and
  // its listeners and tweens fall silent. The memory lasts at least to the end of the frame, so a method may
  // destroy its own object and go on. Calling it again does nothing.
  void Destroy();

  bool IsAlive() const { return id_.IsAlive(); }
  // True from the start of Destroy.
  bool IsDying() const { return dying_; }
  ObjectId Id() const { return id_; }

 protected:
  // The second step of construction, in which virtual calls reach the finished object. Constructors only
  // store. An override calls its base first.
  virtual void SetUp() {}
  // Handles to the object still work in here.
  virtual void OnDestroy() {}

 private:
  friend struct ObjectAccess;

  ObjectId id_;
  bool dying_ = false;
  bool ownsRoutines_ = false;
};

// For the engine's factories and its routine scheduler.
struct ObjectAccess {
  static void SetUp(Object& object) { object.SetUp(); }
  static void MarkRoutineOwner(Object& object) { object.ownsRoutines_ = true; }
};

struct DestroyAndFreeLater {
  void operator()(Object* object) const;
};

// Sole ownership. Letting go destroys the object at once and frees it at the end of the frame.
template <class T>
using Owned = std::unique_ptr<T, DestroyAndFreeLater>;

// Constructs an object and sets it up.
template <std::derived_from<Object> T, class... Args>
Owned<T> Create(Args&&... args) {
  Owned<T> object(new T(std::forward<Args>(args)...));
  ObjectAccess::SetUp(*object);
  return object;
}

// The last thing a frame does.
void FreeDestroyedObjects();

// "kiru::Node" for typeid(Node).
std::string TypeName(const std::type_info& type);

[[noreturn]] void FailEmptyHandle(const char* accessor);

// A handle that does not own. It reads as empty once its target is destroyed, and using an empty handle
// throws. T may be incomplete, and may be an interface that some Object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* target) : target_(target), id_(IdOf(target)) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <std::derived_from<T> U>
  Ref(const Owned<U>& target) : Ref(target.get()) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), id_(other.Id()) {}

  // Null when empty. Do not keep the pointer beyond the frame.
  T* Get() const { return id_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return id_.IsAlive(); }
  T* operator->() const {
    if (!id_.IsAlive()) FailEmptyHandle(__PRETTY_FUNCTION__);
    return target_;
  }
  T& operator*() const { return *operator->(); }

  // Empty when the target is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // The target's identity, also after its end.
  ObjectId Id() const { return id_; }

  // An empty handle equals nothing, not even another empty one: ask `if (!handle)` instead.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id_ == other.Id() && id_.IsAlive();
  }
  template <class U>
  bool operator==(const U* other) const {
    return id_ == IdOf(other) && id_.IsAlive();
  }

 private:
  template <class U>
  static ObjectId IdOf(const U* target) {
    if (!target) return {};
    if constexpr (std::derived_from<U, Object>) {
      return target->Object::Id();
    } else {
      return dynamic_cast<const Object&>(*target).Id();
    }
  }

  T* target_ = nullptr;
  ObjectId id_;
};

}  // namespace kiru

// To key a map by an object, key it by the object's Id().
template <>
struct std::hash<kiru::ObjectId> {
  size_t operator()(kiru::ObjectId id) const { return std::hash<uint64_t>{}(id.Value()); }
};
