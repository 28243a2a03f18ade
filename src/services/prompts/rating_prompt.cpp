/*
 * Asks for a rating and opens a store's page for reviews. The alert and the direct way share one
 * handler: the alert passes it the tapped index, and OpenReviewPage passes the confirming one
 * itself.
 */
#include "services/prompts/rating_prompt.h"

#include "engine/core/global.h"
#include "framework/data/localization.h"
#include "platform/address.h"
#include "platform/settings.h"
#include "services/prompts/my_alert.h"

namespace kiru::RoutineUtils {
namespace {

// What Android's own dialogs answer for their second button.
constexpr int kConfirmedOnAndroid = -2;

// The index picks the store, and any other answer, such as 0, opens nothing. With -2, an
// androidStoreAddress of "A" and a storeAppId of "7", it opens "A?id=7&showAllReviews=true".
void RatingAnswerHandle(int index) {
  const Settings& settings = Global<Settings>();
  if (settings.storeAppId.empty()) return;
  if (index == MyAlert::kConfirmed && !settings.storeAddress.empty()) {
    OpenAddress(settings.storeAddress + settings.storeAppId + "?mt=8&action=write-review");
  } else if (index == kConfirmedOnAndroid && !settings.androidStoreAddress.empty()) {
    OpenAddress(settings.androidStoreAddress + "?id=" + settings.storeAppId + "&showAllReviews=true");
  }
}

}  // namespace

void OpenReviewPage() { RatingAnswerHandle(MyAlert::kConfirmed); }

void ShowHighPraise() {
  MyAlert& alert = MyAlert::Instance();
  // Must be set before the dialog is shown, since ShowAlertDialog copies the handler at that
  // moment.
  alert.CallBack = RatingAnswerHandle;
  if (LanguageKey() == "cn") {
    alert.ShowAlertDialog({"请给个好评吧",
                           "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢",
                           "稍后提醒", "给好评"});
  } else {
    alert.ShowAlertDialog({"Rate this game",
                           "Rate this game please! We appreciate your comments as they means a lot to us!",
                           "Remind Me Later", "Rate it Now"});
  }
}

}  // namespace kiru::RoutineUtils
