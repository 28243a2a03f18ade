#include "check/checks.h"

#include "app/components.h"
#include "engine/scene/component_registry.h"
#include "framework/data/data_manager.h"

namespace kiru::check {
namespace {
constexpr void (*kRowChecks[])(Findings&) = {CheckSounds, CheckUnits, CheckBehaviours, CheckRoles,
                                             CheckVenues};
}  // namespace

Findings CheckContent(const std::filesystem::path& code) {
  RegisterGameComponents(Global<ComponentRegistry>());
  Findings findings;
  CheckDocuments(findings);
  if (!findings.Try([] { Tables().LoadAll(); })) return findings;
  for (const auto check : kRowChecks) check(findings);
  if (!code.empty()) CheckSoundConstants(code, findings);
  return findings;
}

}  // namespace kiru::check
