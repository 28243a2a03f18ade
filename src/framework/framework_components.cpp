/*
 * Pairs framework component classes with the strings by which content can name them, in a registry
 * that the caller supplies. The strings are literals of their own, so renaming a class does not
 * rename its entry. Content depends on the exact spelling, down to "LanguageCtrller" and
 * "MyButton_Game".
 */
#include "framework/framework_components.h"

#include "engine/scene/component_registry.h"
#include "framework/app/game_core.h"
#include "framework/boot/game_start_anim.h"
#include "framework/data/language_switches.h"
#include "framework/display/display_scripts.h"
#include "framework/touch/my_button_game.h"
#include "framework/ui/base_adapter.h"
#include "framework/ui/empty_graphic.h"
#include "framework/ui/ui_toggle.h"
#include "framework/ui/uui_event_mult_listener.h"
#include "framework/util/export_routine.h"

namespace kiru {

// Nothing is created here. A new component needs its own Add, and the list is kept in alphabetical
// order.
void RegisterFrameworkComponents(ComponentRegistry& registry) {
  registry.Add<BaseAdapter>("BaseAdapter");
  registry.Add<CustomResizeCamera>("CustomResizeCamera");
  registry.Add<EmptyGraphic>("EmptyGraphic");
  registry.Add<ExportRoutine>("ExportRoutine");
  registry.Add<GameCore>("GameCore");
  registry.Add<GameReady>("GameReady");
  registry.Add<GameStartAnim>("GameStartAnim");
  registry.Add<I18NItems>("I18NItems");
  registry.Add<LanguageCtrller>("LanguageCtrller");
  registry.Add<LoopAnimation>("LoopAnimation");
  registry.Add<MyButton_Game>("MyButton_Game");
  registry.Add<TextSpacing>("TextSpacing");
  registry.Add<TextureFlow>("TextureFlow");
  registry.Add<UIToggle>("UIToggle");
  registry.Add<UUDragEventMultListener>("UUDragEventMultListener");
  registry.Add<UUIEventMultListener>("UUIEventMultListener");
  registry.Add<VideoOrderSync>("VideoOrderSync");
}

}  // namespace kiru
