#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace kiru {

// The record of one raise. A listener reaches it through Events().CurrentEvent().
class CEvent {
 public:
  CEvent(int id, std::string_view name) : _id(id), _name(name) {}

  int Id() const { return _id; }
  // Empty for a raise by id.
  std::string_view Name() const { return _name; }
  ObjectId CurrentTarget() const { return _currentTarget; }
  bool IsStoped() const { return _isStoped; }
  bool IsLocked() const { return _isLocked; }

  // From now on only further listeners of the running listener's target hear this raise.
  void StopPropagation() { _isStoped = true; }
  // From now on nobody does.
  void StopImmediatePropagation() { _isStoped = _isLocked = true; }

  bool CanBeDisptached(ObjectId target) {
    if (_isStoped) return !_isLocked && target == _currentTarget;
    _currentTarget = target;
    return true;
  }

 private:
  int _id;
  std::string_view _name;
  ObjectId _currentTarget;
  bool _isStoped = false;
  bool _isLocked = false;
};

// Names for events that are raised by name.
struct BaseEvent {
  static constexpr std::string_view READY = "ready";
  static constexpr std::string_view LOADED = "loaded";
  static constexpr std::string_view FAILED = "failed";
  static constexpr std::string_view CHANGED = "changed";
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr std::string_view INITIALIZED = "initialized";
  static constexpr std::string_view NO = "no";
  static constexpr std::string_view YES = "yes";
  static constexpr std::string_view OPEN = "open";
  static constexpr std::string_view CLOSED = "close";
  static constexpr std::string_view CLICK = "click";
  static constexpr std::string_view DOUBLE_CLICK = "double_click";
  static constexpr std::string_view ANIMATION_STARTED = "animation_started";
  static constexpr std::string_view ANIMATION_COMPLETE = "animation_complete";
};

}  // namespace kiru
