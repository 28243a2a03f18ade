#include "drive/places.h"

#include "engine/core/global.h"
#include "framework/panels/gui_module.h"

namespace kiru {

Whereabouts CurrentWhereabouts() {
  Whereabouts place;
  // Asking for the module before "Main" has made it would leave it without its canvas.
  if (GlobalExists<GUIModule>() && Gui().CurShowPanelID() != UIPanelID::Invalid) {
    place.panel = InfoOf(Gui().CurShowPanelID()).Name();
  }
  return place;
}

}  // namespace kiru
