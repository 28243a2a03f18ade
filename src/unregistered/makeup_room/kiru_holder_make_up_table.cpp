/*
 * Numbers the held units from baseOrder + 1 up: base 10 starts at 11.
 */
#include "unregistered/makeup_room/kiru_holder_make_up_table.h"

namespace kiru {

void KiruHolderMakeUpTable::ReOrder(int baseOrder, bool ifSaveOrder) {
  const int last = ReOrderHoldedUnits(baseOrder + 1);
  if (ifSaveOrder) SetRenderOrder({baseOrder + 1, last});
}

}  // namespace kiru
