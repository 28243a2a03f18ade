/*
 * Binds the colour and pointer switch that graphics share to data fields.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"

namespace kiru {

void Graphic::Describe(Fields& fields) {
  fields("color", color_);
  fields("target", raycastTarget_);
}

}  // namespace kiru
