#pragma once

#include <vector>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class SortingGroup;
class TextMesh;

// A score board. Each child of "score" is a counter that a tap steps from 00 to 99 and round again.
// Row: relatedIntVal the sound of a step.
class Marker_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  // The counters all share the order after the sprite before "score".
  void ReOrder(int baseOrder, bool ifSaveOrder) override;

 private:
  struct TextItem {
    Ref<Node> Root;
    Ref<Collider> collider;
    Ref<SortingGroup> sg;
    Ref<TextMesh> text;
    int index = 0;
  };

  void SetUp() override;
  void AddEvent() override { ListenForTaps(&Marker_CB::Count); }
  void Count(const KiruGesture& gesture);
  int NumberSubtree(const Node& node, int order) const;

  Ref<Node> score;
  std::vector<TextItem> Texts;
};

// A display of random numbers, new ones at each tap. A text's node is named for how many digits it shows, "1"
// or "2". Row: relatedIntVal the sound of a tap.
class MarkerAddon_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&MarkerAddon_CB::Reroll); }
  void Reroll();
  void ShowRandomText();

  std::vector<Ref<TextMesh>> alltexts;
};

}  // namespace kiru
