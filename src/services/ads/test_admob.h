#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/scene/script.h"

namespace kiru {

class Text;

// The developers' scene "TestAdmob": runs the splash and app-open ads, and writes each step on the screen.
class TestAdmob : public Script {
 public:
  // The sample ids of the settings "testAppId", "testSplashAdId" and "testOpenAdId". The cards have no use
  // for an application id.
  static const std::string& APP_ID();
  static const std::string& SPLASH_ID();
  static const std::string& OPEN_AD_ID();

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnFocus(bool focused) override;
  void ListenToReports();
  Routine WaitToShowAd(float seconds);
  void output(const std::string& msg);
  void OutputNextFrame(std::string msg);

  Ref<Text> txt;
  bool isInBackground = false;
};

}  // namespace kiru
