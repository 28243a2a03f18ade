/*
 * Switches nodes on and off by the system language, once at creation or start. Both components ask
 * LanguageCtrller::Lang for the key.
 */
#include "framework/data/language_switches.h"

#include <ranges>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "platform/device.h"

namespace kiru {

// Not the same key as LanguageKey: Chinese is "zh" here but "cn" in the tables.
std::string_view LanguageCtrller::Lang() { return IsAnyChinese(Global<Device>().Language()) ? "zh" : "en"; }

void LanguageCtrller::OnCreate() {
  const std::vector<Ref<Node>> children = GetNode().Children();
  // Goes from the last child to the first. If none bears the language's name, all end up hidden.
  for (const Ref<Node>& child : std::views::reverse(children)) child->SetActive(child->Name() == Lang());
}

void I18NItems::I18NElement::Describe(Fields& fields) {
  fields("EN", EN);
  fields("ZH", ZH);
}

// Either node of a pair may be empty and is then skipped.
void I18NItems::I18NElement::Update() const {
  if (EN) EN->SetActive(LanguageCtrller::Lang() == "en");
  if (ZH) ZH->SetActive(LanguageCtrller::Lang() == "zh");
}

void I18NItems::Describe(Fields& fields) { fields("Elements", Elements); }

void I18NItems::OnStart() {
  Log("I18 start {}", Elements.size());
  for (const I18NElement& element : Elements) element.Update();
}

}  // namespace kiru
