/*
 * Builds the dialog from a template, fills in its texts and clones one button for each label,
 * whose handler carries that button's index back to the caller.
 */
#include "platform/alert.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace kiru {

void ShowAlertView(const std::string& title, const std::string& message, std::span<const std::string> buttons,
                   std::function<void(int index)> onButtonTapped) {
  const Ref<Node> alert = Instantiate("services/alert");
  Scenes().KeepAcrossLoads(*alert);
  const Ref<Node> card = alert->Require("canvas/card");
  card->Require<Text>("title")->SetText(title);
  card->Require<Text>("message")->SetText(message);

  for (int index = 0; index < std::ssize(buttons); ++index) {
    // With three labels, indices 0 and 1 take the postpone template and 2 the confirm one; a lone
    // label confirms.
    const bool confirms = index + 1 == std::ssize(buttons);
    const Ref<Node> button =
        card->Require(confirms ? "templates/confirm" : "templates/postpone")->Clone(card->Require("buttons"));
    button->Require<Text>("Text")->SetText(buttons[index]);
    // Everything is captured by value, since a tap comes after this function has returned.
    button->Require<Button>()->onClick.Add(alert.Get(), [alert, index, onButtonTapped] {
      alert->Destroy();
      onButtonTapped(index);
    });
  }
}

}  // namespace kiru
