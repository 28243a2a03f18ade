#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace kiru {

// How a reload compares the new items with the last ones.
enum class AdapterReloadType { Clear = 1, Add, Remove, Modify };
// Whether views are made a few in each frame or all inside the call.
enum class CreateType { Constantly = 1, Immediately };
// One template for all views, or one for each key.
enum class AdapterType { Single, Multiple };

constexpr auto EnumNames(CreateType) {
  using enum CreateType;
  return std::to_array<EnumName<CreateType>>({{Constantly, "Constantly"}, {Immediately, "Immediately"}});
}
constexpr auto EnumNames(AdapterType) {
  using enum AdapterType;
  return std::to_array<EnumName<AdapterType>>({{Single, "Single"}, {Multiple, "Multiple"}});
}

// For items that can tell whether they have the same contents. The adapter itself goes by identity.
class IViewDataItem {
 public:
  virtual bool EntireEqual(const IViewDataItem& other) const = 0;

 protected:
  ~IViewDataItem() = default;
};

// Keeps one child view, named "item_0" and so on, for each item of a list. Items are Objects that their owner
// keeps; they are told apart by identity.
//
//   ba_games->Bind<GameItem>([](Ref<Node> view, GameItem& item, int position) { item.Init(view); });
//   ba_games->Init(AllGames, AdapterReloadType::Clear);
class BaseAdapter final : public Component {
 public:
  using Items = std::vector<Ref<Object>>;
  using ViewDataBindingCallback = std::function<void(Ref<Node> view, Ref<Object> item, int position)>;
  using ViewDataBindingMultiCallback =
      std::function<void(const std::string& key, Ref<Node> view, Ref<Object> item, int position)>;

  // Sets `callback` for items of one class. The view of an item that is gone by its turn stays unfilled.
  template <class Item>
  void Bind(std::function<void(Ref<Node> view, Item& item, int position)> fill) {
    callback = [fill = std::move(fill)](Ref<Node> view, Ref<Object> item, int position) {
      if (item) fill(view, *item.As<Item>(), position);
    };
  }

  // Reloads from a list of Ref or Owned. Does nothing without `callback` and `adaptView`.
  template <std::ranges::range List>
  void Init(const List& items, AdapterReloadType reload) {
    Init(Items(items.begin(), items.end()), reload);
  }
  void Init(const Items& items, AdapterReloadType reload);
  // With a key for each item. Does nothing without `multiCallback`, keys, and a template for each adapter
  // key.
  void Init(const Items& items, std::vector<std::string> keys, AdapterReloadType reload);
  // By the reload type that was given last. An absent list changes nothing, unlike an empty one.
  void Reload(const std::optional<Items>& items);
  // Stops making views, and with Clear destroys them. The last items are still remembered.
  void ClearView(AdapterReloadType reload);

  // In item order. A view that was destroyed from outside leaves an empty handle.
  const std::vector<Ref<Node>>& Views() const { return viewList; }

  void Describe(Fields& fields) override;

  ViewDataBindingCallback callback;
  ViewDataBindingMultiCallback multiCallback;
  // Runs at the end of the frame in which a reload has made its last view.
  Action CreateInstanceFinishHandle;

 private:
  struct Change {
    int position;
    Ref<Object> item;
  };

  void ForgetUnmadeItems();
  void ListChanges(const Items& items);
  void RemoveViewsOfLeavers(const Items& items);
  void DestroyViews();

  Routine CreateInstance();
  bool PausesBefore(int position) const;
  void MakeView(const Change& change);
  void Rebind(const Change& change);
  void CreateOneInstance(int position, Ref<Object> item);
  void CreateOneInstance(const std::string& key, int position, Ref<Object> item);
  Ref<Node> InsertCopy(const Node& original, int position);
  void ResortItemName();

  // Templates are active, and lie outside this node.
  Ref<Node> adaptView;
  std::vector<std::string> adapterKeys;
  std::vector<Ref<Node>> adapterValues;
  CreateType type = CreateType::Immediately;
  AdapterType aType = AdapterType::Single;
  int rate = 10;  // Views a frame.

  AdapterReloadType reloadType = AdapterReloadType::Clear;
  std::vector<Ref<Node>> viewList;
  Items lastDataList;
  std::vector<std::string> objKeys;
  std::vector<Change> modifyList;  // What this reload makes or rebinds, by rising position.
  size_t viewsToMake_ = 0;         // They are the last of modifyList.
  int reloads_ = 0;                // Tells a routine that a later one has taken over.
};

}  // namespace kiru
