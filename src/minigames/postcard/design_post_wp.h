#pragma once

#include <array>

#include "engine/scene/script.h"

namespace kiru {

// The postcard designer's tab bar: three tab buttons, "option1" to "option3", each opening its sticker strip,
// "list1" to "list3". The open tab stands larger than the others.
class DesignPostWp final : public Script {
 public:
  int SelectedIndex() const { return selectedIndex; }

 private:
  void OnStart() override;
  void OnOptionClicked(int index);

  int selectedIndex = 1;
  // Position 0 stays empty, so that a tab's number is its index.
  std::array<Ref<Node>, 4> options;
  std::array<Ref<Node>, 4> lists;
};

}  // namespace kiru
