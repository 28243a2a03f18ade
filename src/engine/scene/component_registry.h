#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace kiru {

// The components that content can name. There is one, Global<ComponentRegistry>().
class ComponentRegistry {
 public:
  template <std::derived_from<Component> T>
  void Add(std::string name) {
    adders_[std::move(name)] = [](Node& node) -> Component& { return *node.Add<T>(); };
  }

  // Null when the name is unknown.
  Component* AddTo(Node& node, std::string_view name) const {
    const auto found = adders_.find(name);
    return found == adders_.end() ? nullptr : &found->second(node);
  }

 private:
  std::map<std::string, Component& (*)(Node&), std::less<>> adders_;
};

}  // namespace kiru
