#pragma once

#include <string_view>

#include "engine/anim/armature.h"

namespace kiru {

// Makes a slot show its display of that name. False, and nothing changes, when the armature, the slot or the
// display is missing.
inline bool ReplaceSlotDisplay_Ext(Ref<Armature> armature, std::string_view slotName,
                                   std::string_view displayName) {
  const Slot slot = armature ? armature->FindSlot(slotName) : Slot{};
  return slot && slot.ShowDisplay(displayName);
}

}  // namespace kiru
