/*
 * Runs the content checks in the order they depend on: components and games are registered,
 * documents checked, tables loaded, and only then rows compared. The mistakes gather in one
 * Findings.
 */
#include "check/checks.h"

#include "app/components.h"
#include "engine/scene/component_registry.h"
#include "framework/data/data_manager.h"
#include "framework/panels/panel_registry.h"
#include "minigames/games.h"

namespace kiru::check {
namespace {
constexpr void (*kRowChecks[])(Findings&) = {CheckSounds, CheckUnits, CheckBehaviours, CheckRoles,
                                             CheckVenues};
}  // namespace

Findings CheckContent(const std::filesystem::path& code) {
  RegisterGameComponents(Global<ComponentRegistry>());
  // The games name their own scripts, and scenes that use them must pass too.
  RegisterGames({Global<ComponentRegistry>(), Global<PanelRegistry>()});
  Findings findings;
  CheckDocuments(findings);
  // The row checks read loaded tables, so a failed load ends the run, with its own error among the
  // findings.
  if (!findings.Try([] { Tables().LoadAll(); })) return findings;
  for (const auto check : kRowChecks) check(findings);
  if (!code.empty()) CheckCodeConstants(code, findings);
  return findings;
}

}  // namespace kiru::check
