#pragma once

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace kiru {

// A hash map that is walked in insertion order. Entries never move, so a reference lasts until its own entry
// is removed. Walk Keys() or Values(), which are copies, when the walk may remove entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<const Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }
  OrderedMap(const OrderedMap& other) {
    for (const Entry& entry : other) Add(entry.first, entry.second);
  }
  OrderedMap(OrderedMap&&) = default;
  OrderedMap& operator=(OrderedMap other) {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  // False, and nothing changes, when the key is taken.
  bool Add(const Key& key, Value value) {
    if (Contains(key)) return false;
    index_.emplace(key, entries_.emplace(entries_.end(), key, std::move(value)));
    return true;
  }
  // Adds a default value when the key is new.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    Add(key, Value{});
    return entries_.back().second;
  }
  bool Remove(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    // The value goes last, since its end may call back into this map.
    std::list<Entry> removed;
    removed.splice(removed.end(), entries_, found->second);
    index_.erase(found);
    return true;
  }
  void Clear() { *this = {}; }

  bool Contains(const Key& key) const { return index_.contains(key); }
  Value* Find(const Key& key) { return Lookup(key); }
  const Value* Find(const Key& key) const { return Lookup(key); }
  // Throws when the key is missing.
  Value& At(const Key& key) { return Require(key); }
  const Value& At(const Key& key) const { return Require(key); }
  // A default value, such as an empty handle, when the key is missing.
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(size());
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(size());
    for (const Entry& entry : entries_) values.push_back(entry.second);
    return values;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  Value* Lookup(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  Value& Require(const Key& key) const {
    Value* value = Lookup(key);
    if (!value) Fail("a map has no such key");
    return *value;
  }

  std::list<Entry> entries_;
  std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace kiru
