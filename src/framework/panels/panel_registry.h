#pragma once

#include <concepts>

#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "framework/panels/ui_base.h"

namespace kiru {

// The class of each panel, filled in by the app: `Global<PanelRegistry>().Add<UIInit>(UIPanelID::Init)`.
class PanelRegistry {
 public:
  // Gives a root's panel component, adding it unless the template came with one.
  using Attach = Ref<UIBase> (*)(Node& root);

  template <std::derived_from<UIBase> T>
  void Add(UIPanelID id) {
    types_[id] = [](Node& root) -> Ref<UIBase> { return root.GetOrAdd<T>(); };
  }

  // Null for an id that has no class.
  Attach GetPanelTypeByID(UIPanelID id) const { return types_.ValueOr(id); }

 private:
  OrderedMap<UIPanelID, Attach> types_;
};

}  // namespace kiru
