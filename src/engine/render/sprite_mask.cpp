/*
 * Lists a mask's fields for reading, and keeps it in the global list of active masks just while it
 * is enabled.
 */
#include "engine/render/sprite_mask.h"

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"

namespace kiru {

void SpriteMask::Describe(Fields& fields) {
  fields("sprite", sprite_);
  fields("back", back_);
  fields("front", front_);
}

void SpriteMask::OnEnable() { Global<ActiveList<SpriteMask>>().Add(*this, slot_); }
void SpriteMask::OnDisable() { Global<ActiveList<SpriteMask>>().Remove(slot_); }

}  // namespace kiru
