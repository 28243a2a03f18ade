/*
 * Binds a group's opacity and pointer blocking to its data fields.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/fields.h"

namespace kiru {

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", color_.a);
  fields("target", blocksRaycasts_);
}

}  // namespace kiru
