#pragma once

#include "framework/panels/ui_base.h"
#include "services/ads/interstitial_request.h"

namespace kiru {

// The title. Its start button leads to the town, on the very first launch by way of the story.
class UIInit final : public UIBase {
 public:
  void OnInit() override;
  void OnShow(const PanelArgs& args) override;
  void OnClose() override;

 private:
  void BtnStartHandle();
  void BtnMoreAppHandle();

  InterstitialRequest adRoutine;
};

}  // namespace kiru
