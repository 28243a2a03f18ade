#pragma once

#include <vector>

#include "engine/anim/tween.h"

namespace kiru {

class BaseAdapter;
class ScrollView;

// The hub's shelf: pages of three games with three medals each. It opens at the page of the latest medal,
// and settles on the nearest page after a drag.
class MedalShelf final : public Object {
 public:
  MedalShelf(Ref<Node> scrollView, int gameCount) : root_(scrollView), gameCount_(gameCount) {}

 private:
  // A page, a game or a medal, by its number from 0.
  struct Item : Object {
    explicit Item(int number) : number(number) {}
    int number;
  };
  using Binder = std::function<void(Ref<Node> view, int number)>;

  void SetUp() override;
  void Fill(BaseAdapter& list, int from, int to, Binder bind);
  void BindPage(Ref<Node> view, int page);
  void BindGame(Ref<Node> view, int position);
  void PagesCreatedHandle();
  void DragEndHandle();
  float DistanceTo(const Node& page) const;
  void ScrollTo(const Node& page);

  Ref<Node> root_;
  int gameCount_;
  Ref<BaseAdapter> ba_medals;
  std::vector<Owned<Item>> items_;
  Tween scrollTweener;
};

}  // namespace kiru
