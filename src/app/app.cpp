/*
 * Starts the game and passes focus changes on to it. The constructor builds the engine from the
 * pack, then fills the global device, registries and hooks, and Boot asks for the first scene by
 * name, so the registrations are in place before any scene is requested.
 */
#include "app/app.h"

#include "app/components.h"
#include "app/hooks.h"
#include "app/kinds.h"
#include "app/panels.h"
#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/script.h"
#include "framework/app/app_hooks.h"
#include "framework/panels/panel_registry.h"
#include "interact/kind_registry.h"
#include "minigames/games.h"
#include "platform/device.h"
#include "platform/host.h"
#include "platform/settings.h"

namespace kiru {
namespace {

constexpr std::string_view kFirstScene = "Boot";

void SetUpDevice(Device& device, const Options& options) {
  // A locale or data folder given in the options wins over the host's own.
  device.SetLanguage(LanguageOfLocale(options.lang.empty() ? host::Locale() : options.lang));
  device.SetDataFolder(options.dataDir.empty() ? host::DataFolder() : options.dataDir);
  device.SetModel(host::Model());
}

}  // namespace

Pack OpenPack(std::string_view fileName) {
  const std::filesystem::path program = host::ProgramFolder();
  const std::filesystem::path installed =
      (program / KIRU_PACK_FOLDER_FROM_PROGRAM / fileName).lexically_normal();
  // A pack beside the program is found before an installed one, so a local copy takes precedence.
  for (const std::filesystem::path& file : {program / fileName, installed}) {
    if (std::filesystem::exists(file)) return Pack(file);
  }
  Fail("cannot find {} in {} or {}", fileName, program.string(), installed.parent_path().string());
}

App::App(Pack pack, const Options& options, LogicalScreen screen)
    : engine_({.pack = std::move(pack), .screen = screen, .seed = options.seed}) {
  if (!options.settings.empty()) Global<Settings>() = LoadSettings(options.settings);
  SetUpDevice(Global<Device>(), options);
  RegisterGameComponents(Global<ComponentRegistry>());
  RegisterPanels(Global<PanelRegistry>());
  RegisterGames({Global<ComponentRegistry>(), Global<PanelRegistry>()});
  RegisterKinds(Kinds());
  ConnectHooks(Global<AppHooks>());
}

void App::Boot() { Scenes().Load(kFirstScene); }

void App::SetFocus(bool focused) {
  // Repeated reports of the same state stop here. As focused_ starts true, a first report of true
  // does nothing.
  if (std::exchange(focused_, focused) == focused) return;
  // Touches are cancelled before the scripts hear that focus is lost.
  if (!focused) Global<Input>().CancelAll();
  Script::NotifyFocus(focused);
}

}  // namespace kiru
