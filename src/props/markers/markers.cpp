/*
 * Runs two number displays that share a two-digit format. The score board finds the tapped counter
 * by its collider and steps it alone, while the other display redraws all its texts together. The
 * board also numbers its own draw order, walking its nodes depth first.
 */
#include "props/markers/markers.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "framework/util/extensions.h"
#include "interact/model/render_order.h"

namespace kiru {
namespace {

constexpr int NUM_RANGE = 100;
constexpr int kDigits = 2;

// Pads with zeros: 7 becomes "07".
std::string TwoDigits(int number) { return fmt::format("{:0{}}", number, kDigits); }

}  // namespace

void Marker_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  score = TrsKiru()->Require("score");
  for (const Ref<Node>& counter : score->Children()) {
    Texts.push_back({counter, counter->GetInChildren<Collider>(Include::Inactive),
                     counter->GetInChildren<SortingGroup>(Include::Inactive), counter->Require<TextMesh>()});
    Texts.back().text->SetText(TwoDigits(0));
  }
}

void Marker_CB::Count(const KiruGesture& gesture) {
  const auto counter = std::ranges::find(Texts, gesture.FirstCollider, &TextItem::collider);
  // A tap on another part of the board changes nothing and makes no sound.
  if (counter == Texts.end()) return;
  // 99 + 1 wraps to 0, which keeps the text at two digits.
  counter->index = (counter->index + 1) % NUM_RANGE;
  counter->text->SetText(TwoDigits(counter->index));
  PlayRowSound();
}

void Marker_CB::ReOrder(int baseOrder, bool ifSaveOrder) {
  const int last = NumberSubtree(*TrsKiru(), baseOrder);
  if (ifSaveOrder) SetRenderOrder({baseOrder, last});
}

int Marker_CB::NumberSubtree(const Node& node, int order) const {
  order = NumberRenderers(node, order);
  if (score == &node) {
    // The counters are ordered as whole groups, so the walk stops at "score" and does not number
    // what lies inside them.
    for (const TextItem& counter : Texts) counter.sg->SetSortingOrder(order + 1);
    return order;
  }
  for (const Ref<Node>& child : node.Children()) order = NumberSubtree(*child, order);
  return order;
}

void MarkerAddon_CB::SetUp() {
  KiruCustomDecoratorBase::SetUp();
  alltexts = TrsKiru()->GetAllInChildren<TextMesh>(Include::Inactive);
  ShowRandomText();
}

void MarkerAddon_CB::Reroll() {
  ShowRandomText();
  PlayRowSound();
}

void MarkerAddon_CB::ShowRandomText() {
  for (const Ref<TextMesh>& text : alltexts) {
    const int shown = Extensions::ParseInt(text->GetNode().Name());
    if (shown < 0 || shown > kDigits) Fail("{} cannot show {} digits", text->GetNode().Path(), shown);
    // Keeps the last digits: for a node named "1", "07" is cut from position 1 and shows "7". The
    // check above keeps that position between 0 and 2, within the text.
    text->SetText(TwoDigits(Random().Range(0, NUM_RANGE)).substr(kDigits - shown));
  }
}

}  // namespace kiru
