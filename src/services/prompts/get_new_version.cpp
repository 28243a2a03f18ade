/*
 * Offers a newer version in a two-button alert, and opens the store only when the confirming
 * button is tapped.
 */
#include "services/prompts/get_new_version.h"

#include "engine/assets/fields.h"
#include "engine/core/global.h"
#include "framework/data/localization.h"
#include "platform/address.h"
#include "platform/settings.h"
#include "services/prompts/my_alert.h"

namespace kiru {

void GetNewVersion::Describe(Fields& fields) { fields("platformID", platformID); }

void GetNewVersion::RemindUpdate() {
  const Settings& settings = Global<Settings>();
  MyAlert& alert = MyAlert::Instance();
  // The handler keeps its own copies of both strings, because the answer comes after this call has
  // returned. An authored platformID wins over the setting, and if either part is empty a
  // confirming tap opens nothing.
  alert.CallBack = [store = settings.storeAddress,
                    app = platformID.empty() ? settings.platformID : platformID](int index) {
    if (index == MyAlert::kConfirmed && !store.empty() && !app.empty()) OpenAddress(store + app);
  };
  if (LanguageKey() == "cn") {
    alert.ShowAlertDialog({"新版本发布啦", "新功能，快去体验吧!", "稍后", "去更新"});
  } else {
    alert.ShowAlertDialog(
        {"New Version Available", "A new version is available.Please update now.", "Later", "Update"});
  }
}

}  // namespace kiru
