#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace kiru {

// A member's place in one ActiveList.
class ListSlot {
 public:
  bool IsListed() const { return index_ != kUnlisted; }

 private:
  template <class T>
  friend class ActiveList;
  static constexpr size_t kUnlisted = std::numeric_limits<size_t>::max();
  size_t index_ = kUnlisted;
};

// What a system has to visit each frame, in the order of joining. Components join in OnEnable and leave in
// OnDisable, so that inactive ones cost nothing. Both take constant time, and are safe during a walk.
template <class T>
class ActiveList {
 public:
  void Add(T& item, ListSlot& slot) {
    if (slot.IsListed()) return;
    if (gaps_ > entries_.size() / 2) CloseGaps();
    slot.index_ = entries_.size();
    entries_.push_back({&item, &slot});
  }

  void Remove(ListSlot& slot) {
    if (!slot.IsListed()) return;
    if (slot.index_ < entries_.size()) {
      entries_[slot.index_] = {};
      ++gaps_;
    }
    slot.index_ = ListSlot::kUnlisted;
  }

  // Items that join during the walk wait for the next one.
  template <class Visit>
  void ForEach(Visit&& visit) {
    CloseGaps();
    const WalkScope scope(walks_);
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* item = entries_[i].item) visit(*item);
    }
  }

  size_t size() const { return entries_.size() - gaps_; }
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    T* item = nullptr;
    ListSlot* slot = nullptr;
  };
  struct WalkScope {
    explicit WalkScope(int& walks) : count(++walks) {}
    ~WalkScope() { --count; }
    int& count;
  };

  void CloseGaps() {
    if (gaps_ == 0 || walks_ > 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.item == nullptr; });
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].slot->index_ = i;
    gaps_ = 0;
  }

  std::vector<Entry> entries_;
  size_t gaps_ = 0;
  int walks_ = 0;
};

}  // namespace kiru
