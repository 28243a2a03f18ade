#pragma once

#include <algorithm>
#include <forward_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kiru {

template <class T>
class IOperationMethod {
 public:
  virtual ~IOperationMethod() = default;

  virtual std::optional<T> Item(int index) const = 0;
  virtual int GetLength() const = 0;
  virtual void Clear() = 0;
  virtual bool IsEmpty() const = 0;
  virtual void Add(T element) = 0;
  virtual void Insert(T element, int index) = 0;
  virtual std::optional<T> Remove(int index) = 0;
  virtual int Find(const T& element) const = 0;
  virtual void Sort() = 0;
};

// A singly linked list addressed by position. An index that names no element gives nothing and changes
// nothing; that goes for Insert too, which therefore cannot append.
template <class T>
class MyLinkedList final : public IOperationMethod<T> {
 public:
  std::optional<T> Item(int index) const override {
    if (!Holds(index)) return std::nullopt;
    return *std::next(nodes_.begin(), index);
  }

  int GetLength() const override { return count; }
  bool IsEmpty() const override { return count == 0; }

  void Clear() override {
    nodes_.clear();
    count = 0;
  }

  void Add(T element) override { nodes_.insert_after(Before(count++), std::move(element)); }

  void Insert(T element, int index) override {
    if (!Holds(index)) return;
    nodes_.insert_after(Before(index), std::move(element));
    ++count;
  }

  std::optional<T> Remove(int index) override {
    if (!Holds(index)) return std::nullopt;
    const auto before = Before(index);
    T element = std::move(*std::next(before));
    nodes_.erase_after(before);
    --count;
    return element;
  }

  // -1 when no element is equal.
  int Find(const T& element) const override {
    const auto found = std::find(nodes_.begin(), nodes_.end(), element);
    return found == nodes_.end() ? -1 : static_cast<int>(std::distance(nodes_.begin(), found));
  }

  // Elements need not have an order, so this always throws.
  void Sort() override { throw std::logic_error("MyLinkedList::Sort is not implemented"); }

 private:
  bool Holds(int index) const { return index >= 0 && index < count; }
  auto Before(int index) { return std::next(nodes_.before_begin(), index); }

  std::forward_list<T> nodes_;
  int count = 0;
};

}  // namespace kiru
