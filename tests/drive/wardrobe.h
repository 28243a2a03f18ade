#pragma once

#include <vector>

#include "roles/holders/kiru_holder_role.h"

namespace kiru {

// The cast and everything it can wear, for a sheet of every role in every hat and outfit.
struct LineUp {
  std::vector<Ref<KiruHolderRoleNew>> roles;  // In the order of the drawer.
  std::vector<const kiruUnitItem*> hats;      // One row a name, in the order of the names.
  std::vector<const kiruUnitItem*> outfits;
};

// Brings every role that waits in the drawer into the current venue, standing in as many rows across the
// venue's view as its width needs.
LineUp LineUpWardrobe();

// Puts a new unit of that row on the role by its own put-on path, with no effects. What it wore in that slot
// is taken off and hidden, so that the sheet shows nothing on the floor.
void Dress(KiruHolderRoleNew& role, const kiruUnitItem& row);

// Takes the hat off and hides it.
void PutAwayHat(KiruHolderRoleNew& role);

}  // namespace kiru
