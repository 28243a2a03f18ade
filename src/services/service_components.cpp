/*
 * Adds the services' components to the registry under fixed names.
 */
#include "services/service_components.h"

#include "engine/scene/component_registry.h"
#include "services/ads/test_admob.h"
#include "services/privacy/privacy.h"
#include "services/promotion/more_app.h"
#include "services/prompts/get_new_version.h"

namespace kiru {

void RegisterServiceComponents(ComponentRegistry& registry) {
  // The names are spelt out as strings, so renaming a class does not change the name it is
  // registered under.
  registry.Add<ButtonPrivacy>("ButtonPrivacy");
  registry.Add<GetNewVersion>("GetNewVersion");
  registry.Add<MoreApp>("MoreApp");
  registry.Add<PrivacyPanel>("PrivacyPanel");
  registry.Add<TestAdmob>("TestAdmob");
}

}  // namespace kiru
