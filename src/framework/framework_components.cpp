#include "framework/framework_components.h"

#include "engine/scene/component_registry.h"
#include "framework/app/game_core.h"
#include "framework/boot/game_start_anim.h"
#include "framework/data/language_switches.h"
#include "framework/util/export_routine.h"

namespace kiru {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
  registry.Add<ExportRoutine>("ExportRoutine");
  registry.Add<GameCore>("GameCore");
  registry.Add<GameReady>("GameReady");
  registry.Add<GameStartAnim>("GameStartAnim");
  registry.Add<I18NItems>("I18NItems");
  registry.Add<LanguageCtrller>("LanguageCtrller");
}

}  // namespace kiru
