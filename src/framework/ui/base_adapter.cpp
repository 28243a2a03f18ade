/*
 * Turns a list of items into child views and updates them when the list changes. Init checks the
 * bindings, stores the reload type and calls Reload, which removes views or lists changes and then
 * starts the CreateInstance routine to clone or rebind. That routine may wait across frames while
 * another reload begins, so reloads_ tells it to stop and viewsToMake_ counts the items it still
 * owed.
 */
#include "framework/ui/base_adapter.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

using enum AdapterReloadType;

// By id, so that an item that is gone is still itself and nothing else.
bool Holds(const BaseAdapter::Items& items, const Ref<Object>& item) {
  return std::ranges::find(items, item.Id(), &Ref<Object>::Id) != items.end();
}

std::string ViewName(int position) { return "item_" + std::to_string(position); }

}  // namespace

void BaseAdapter::Init(const Items& items, AdapterReloadType reload) {
  if (!callback || !adaptView) return;
  reloadType = reload;
  Reload(items);
}

void BaseAdapter::Init(const Items& items, std::vector<std::string> keys, AdapterReloadType reload) {
  if (!multiCallback || keys.empty() || adapterKeys.empty() || adapterKeys.size() != adapterValues.size())
    return;
  // The keys go in before Reload, because the routine it starts looks them up by position.
  objKeys = std::move(keys);
  reloadType = reload;
  Reload(items);
}

void BaseAdapter::Reload(const std::optional<Items>& items) {
  if (!items) return;
  ++reloads_;
  // This must run before ListChanges, which overwrites the modifyList it reads, and before
  // lastDataList is compared with the new items.
  ForgetUnmadeItems();
  if (reloadType == Clear) DestroyViews();
  if (reloadType == Remove) RemoveViewsOfLeavers(*items);
  ListChanges(*items);
  viewsToMake_ = reloadType == Clear || reloadType == Add ? modifyList.size() : 0;
  lastDataList = *items;
  StartRoutine(*this, CreateInstance());
}

void BaseAdapter::ClearView(AdapterReloadType reload) {
  ++reloads_;
  reloadType = reload;
  if (reload == Clear) DestroyViews();
}

void BaseAdapter::Describe(Fields& fields) {
  fields("adaptView", adaptView);
  fields("type", type);
  fields("rate", rate);
  fields("aType", aType);
  fields("adapterKeys", adapterKeys);
  fields("adapterValues", adapterValues);
}

// Items that an interrupted reload never got to count as new to the next.
void BaseAdapter::ForgetUnmadeItems() {
  // Erasing from the back keeps the lower positions valid. If positions 3, 5 and 7 were listed and
  // one view was made, this erases index 7 and then index 5.
  for (; viewsToMake_ > 0; --viewsToMake_) {
    lastDataList.erase(lastDataList.begin() + modifyList.back().position);
    modifyList.pop_back();
  }
}

void BaseAdapter::ListChanges(const Items& items) {
  modifyList.clear();
  for (int i = 0; i < std::ssize(items); ++i) {
    const bool isNew = reloadType == Clear || (reloadType == Add && !Holds(lastDataList, items[i]));
    // Modify compares slot by slot. Going from A, B to A, C, D lists positions 1 and 2, and Rebind
    // then skips 2 if no view exists there.
    const bool isChanged =
        reloadType == Modify && (i >= std::ssize(lastDataList) || lastDataList[i].Id() != items[i].Id());
    if (isNew || isChanged) modifyList.push_back({i, items[i]});
  }
}

void BaseAdapter::RemoveViewsOfLeavers(const Items& items) {
  const std::vector<Ref<Node>> views = std::exchange(viewList, {});
  for (size_t i = 0; i < views.size(); ++i) {
    // Views pair with the old items by index, so this has to run while lastDataList still holds
    // the previous list.
    if (i >= lastDataList.size() || Holds(items, lastDataList[i])) {
      viewList.push_back(views[i]);
    } else if (views[i]) {
      views[i]->Destroy();
    }
  }
}

void BaseAdapter::DestroyViews() {
  for (const Ref<Node>& view : std::exchange(viewList, {})) {
    if (view) view->Destroy();
  }
}

// The adapter is no script, so this goes on while its node is switched off.
Routine BaseAdapter::CreateInstance() {
  const int reload = reloads_;
  // A copy, since a reload that starts while this routine waits rewrites modifyList.
  const std::vector<Change> changes = modifyList;
  if (reloadType == Modify) {
    for (const Change& change : changes) Rebind(change);
  } else {
    int position = 0;
    for (const Change& change : changes) {
      while (position < change.position) {
        if (PausesBefore(++position)) co_await NextFrame{};
      }
      if (reload != reloads_ || IsDying()) co_return;
      // Counted before the callback runs, so a reload started from inside it treats this item as
      // made and keeps it in lastDataList.
      --viewsToMake_;
      MakeView(change);
    }
  }
  ResortItemName();
  co_await EndOfFrame{};
  // Calling a copy lets the handler replace or clear CreateInstanceFinishHandle while it runs.
  if (const Action finish = CreateInstanceFinishHandle) finish();
}

// The first frame makes one view fewer than the rest. Adding is spread out only at a rate of 1.
bool BaseAdapter::PausesBefore(int position) const {
  if (type == CreateType::Immediately || rate <= 0) return false;
  // At a rate of 10 a Clear pauses before positions 9 and 19, giving nine views and then ten. For
  // Add the count is fixed at 0, and 0 equals rate - 1 just when the rate is 1.
  const int made = reloadType == Add ? 0 : position;
  return made % rate == rate - 1;
}

void BaseAdapter::MakeView(const Change& change) {
  if (aType == AdapterType::Single) {
    CreateOneInstance(change.position, change.item);
  } else if (change.position < std::ssize(objKeys)) {
    CreateOneInstance(objKeys[change.position], change.position, change.item);
  }
}

void BaseAdapter::Rebind(const Change& change) {
  const auto& [position, item] = change;
  if (!callback || position >= std::ssize(viewList) || !viewList[position]) return;
  if (aType == AdapterType::Single) {
    callback(viewList[position], item, position);
  } else if (multiCallback && position < std::ssize(objKeys)) {
    multiCallback(objKeys[position], viewList[position], item, position);
  }
}

void BaseAdapter::CreateOneInstance(int position, Ref<Object> item) {
  callback(InsertCopy(*adaptView, position), item, position);
}

void BaseAdapter::CreateOneInstance(const std::string& key, int position, Ref<Object> item) {
  // An unknown key gives the length of adapterKeys, which the next check rejects because Init
  // demands lists of equal length.
  const size_t index = std::ranges::find(adapterKeys, key) - adapterKeys.begin();
  if (index >= adapterValues.size() || !adapterValues[index]) return;
  multiCallback(key, InsertCopy(*adapterValues[index], position), item, position);
}

Ref<Node> BaseAdapter::InsertCopy(const Node& original, int position) {
  const Ref<Node> view = original.Clone(GetNode());
  // Items without a usable key or template make no view, so position can lie past the end:
  // position 4 with two views goes in at index 2.
  viewList.insert(viewList.begin() + std::min<ptrdiff_t>(position, std::ssize(viewList)), view);
  view->SetSiblingIndex(position);
  view->SetLocalScale(1);
  view->SetLocalPosition({});
  view->SetName(ViewName(position));
  return view;
}

void BaseAdapter::ResortItemName() {
  // Inserting at 1 beside item_0 and item_1 leaves two children named item_1 until this pass
  // renumbers them by sibling order.
  for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i)->SetName(ViewName(i));
}

}  // namespace kiru
