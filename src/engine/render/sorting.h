#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/active_list.h"
#include "engine/scene/component.h"

namespace kiru {

class Data;
struct ReadContext;

// The coarsest step of the drawing order. "Default" is at the back; the content's "sorting_layers" document
// lists those in front of it.
class SortingLayer {
 public:
  // Throws on a name that is not listed.
  static SortingLayer Named(std::string_view name);
  const std::string& Name() const;
  auto operator<=>(const SortingLayer&) const = default;

 private:
  int rank_ = 0;
};

void Read(const Data& data, const ReadContext&, SortingLayer& out);

// Of two keys, the lesser is drawn first.
struct SortKey {
  SortingLayer layer;
  int order = 0;
  float nearness = 0;  // Minus the world z.
  uint64_t serial = 0;
  auto operator<=>(const SortKey&) const = default;
};

// A component with a place in the drawing order: by sorting layer, then sorting order, then far before near,
// and then older before newer, which within one template is the order written.
class Sorted : public Component {
 public:
  SortingLayer GetSortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(SortingLayer layer) { sortingLayer_ = layer; }
  void SetSortingLayer(std::string_view name) { sortingLayer_ = SortingLayer::Named(name); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  SortKey GetSortKey() const;

  void Describe(Fields& fields) override;

 protected:
  void SetUp() override;

 private:
  SortingLayer sortingLayer_;
  int sortingOrder_ = 0;
  uint64_t serial_ = 0;
};

// Draws everything on and below its node as one item of the drawing order; the orders inside count only among
// themselves. A sprite mask inside the group cuts nothing outside it.
class SortingGroup final : public Sorted {
 private:
  void OnEnable() override;
  void OnDisable() override;

  ListSlot slot_;
};

}  // namespace kiru
