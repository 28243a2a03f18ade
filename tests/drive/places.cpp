#include "drive/places.h"

namespace kiru {

Whereabouts CurrentWhereabouts() { return {}; }

}  // namespace kiru
