/*
 * Lines up children in two passes: the first adds up their lengths, arranging nested rows on the
 * way, and the second places them from the leading edge. Enabled rows stand in one shared list,
 * which ArrangeAll walks.
 */
#include "engine/ui/row_layout.h"

#include "engine/assets/fields.h"
#include "engine/core/global.h"

namespace kiru {
namespace {

using ActiveRows = ActiveList<RowLayout>;

template <class Visit>
void ForEachMember(const Node& row, Visit visit) {
  for (int i = 0; i < row.ChildCount(); ++i) {
    const Node& child = *row.Child(i);
    if (const Ref<UiRect> rect = child.IsActive() ? child.Get<UiRect>() : nullptr) visit(*rect);
  }
}

}  // namespace

void RowLayout::Arrange() {
  // Starting one gap short leaves none after the last member: sizes 100 and 50 with spacing 10
  // give -10 + 110 + 60 = 160.
  float length = -spacing_;
  ForEachMember(GetNode(), [&](const UiRect& member) {
    const Ref<RowLayout> inner = member.GetNode().Get<RowLayout>();
    // An inner row that fits its children changes its size here, so this comes before the size is
    // read.
    if (inner && inner->IsEnabled()) inner->Arrange();
    length += member.Size()[axis_] + spacing_;
  });
  if (fits_) {
    Vec2 size = GetRect().Size();
    size[axis_] = std::max(length, 0.0f) + 2 * padding_;
    GetRect().SetSize(size);
  }

  const Vec2 direction = axis_ == kAlongX ? Vec2(1, 0) : Vec2(0, -1);
  Vec2 edge = GetRect().LocalRect().Center() - direction * (length / 2);
  ForEachMember(GetNode(), [&](const UiRect& member) {
    const Rect own = member.LocalRect();
    const float extent = own.Size()[axis_];
    // A node's position is its pivot, so the offset of the member's centre from the pivot is taken
    // off.
    member.GetNode().SetLocalXY(edge + direction * (extent / 2) - own.Center());
    edge += direction * (extent + spacing_);
  });
}

void RowLayout::ArrangeAll() { Global<ActiveRows>().ForEach(std::mem_fn(&RowLayout::Arrange)); }

void RowLayout::Describe(Fields& fields) {
  fields("spacing", spacing_);
  fields("padding", padding_);
  fields("fit", fits_);
  fields("axis", axis_);
}

void RowLayout::OnEnable() { Global<ActiveRows>().Add(*this, slot_); }
void RowLayout::OnDisable() { Global<ActiveRows>().Remove(slot_); }

}  // namespace kiru
