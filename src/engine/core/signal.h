#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/object.h"

namespace kiru {

template <class Signature>
class Listener;

// A (target, method) pair that can be compared, or a function that lives as long as an owner. A method or
// function may leave all the arguments out.
template <class Result, class... Args>
class Listener<Result(Args...)> {
 public:
  template <class Target, class Method>
  requires std::is_member_function_pointer_v<Method> Listener(Target* target, Method method)
      : owner_(Ref<Target>(target).Id()),
        method_(std::bit_cast<MethodBits>(method)),
        call_([target, method](Args... args) -> Result {
          if constexpr (std::is_invocable_v<Method, Target*, Args...>) {
            return static_cast<Result>((target->*method)(args...));
          } else {
            return static_cast<Result>((target->*method)());
          }
        }) {}

  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>) Listener(const Object* owner, Function function)
      : owner_(owner->Id()) {
    if constexpr (std::is_invocable_v<Function, Args...>) {
      call_ = std::move(function);
    } else {
      call_ = [function = std::move(function)](Args...) mutable { return function(); };
    }
  }

  Result operator()(Args... args) const { return call_(args...); }
  bool IsAlive() const { return owner_.IsAlive(); }
  ObjectId Owner() const { return owner_; }

  // Functions have no identity and equal nothing.
  bool operator==(const Listener& other) const {
    return owner_ == other.owner_ && method_ == other.method_ && method_ != MethodBits{};
  }

 private:
  using MethodBits = std::array<uintptr_t, 2>;

  ObjectId owner_;
  MethodBits method_{};
  std::function<Result(Args...)> call_;
};

// Listeners in the order in which they were added. A walk sees the list as it was when the walk began: a
// listener removed meanwhile still runs, one added does not, one whose target was destroyed never does.
// Walking allocates nothing.
template <class Signature>
class ListenerList {
 public:
  using Entry = Listener<Signature>;

  // Add(this, &Door::OnKnock), or Add(owner, [] { ... }). Adding twice runs twice.
  template <class Target, class Callable>
  void Add(Target* target, Callable callable) {
    Add(Entry(target, std::move(callable)));
  }
  void Add(Entry listener) {
    std::vector<Entry>& listeners = Edit();
    if (listeners.size() == listeners.capacity()) {
      std::erase_if(listeners, [](const Entry& entry) { return !entry.IsAlive(); });
    }
    listeners.push_back(std::move(listener));
  }

  // Removes the pair's latest entry, if it has one.
  template <class Target, class Method>
  void Remove(Target* target, Method method) {
    Remove(Entry(target, method));
  }
  void Remove(const Entry& listener) {
    std::vector<Entry>& listeners = Edit();
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
  }

  void RemoveEarliest(const Entry& listener) {
    std::vector<Entry>& listeners = Edit();
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) listeners.erase(found);
  }

  void RemoveAll(const Object* owner) {
    std::erase_if(Edit(), [id = owner->Id()](const Entry& entry) { return entry.Owner() == id; });
  }
  void Clear() { listeners_.reset(); }

  bool Contains(const Entry& listener) const {
    return listeners_ && std::find(listeners_->begin(), listeners_->end(), listener) != listeners_->end();
  }
  bool IsEmpty() const {
    return !listeners_ || std::none_of(listeners_->begin(), listeners_->end(), std::mem_fn(&Entry::IsAlive));
  }

  // A listener that throws ends the walk.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    const auto snapshot = listeners_;
    if (!snapshot) return;
    for (const Entry& listener : *snapshot) {
      if (listener.IsAlive()) visit(listener);
    }
  }

 private:
  std::vector<Entry>& Edit() {
    if (!listeners_) {
      listeners_ = std::make_shared<std::vector<Entry>>();
    } else if (listeners_.use_count() > 1) {
      listeners_ = std::make_shared<std::vector<Entry>>(*listeners_);
    }
    return *listeners_;
  }

  std::shared_ptr<std::vector<Entry>> listeners_;
};

// An event that many can listen to. A listener that fails is reported, and the rest still hear the raise.
template <class... Args>
class Signal : public ListenerList<void(Args...)> {
 public:
  void Raise(Args... args) const {
    this->ForEach([&](const auto& listener) { Guarded("a signal's listener", [&] { listener(args...); }); });
  }
};

}  // namespace kiru
