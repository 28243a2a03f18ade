#pragma once

namespace kiru::RoutineUtils {

// Asks for a rating, in an alert above everything. The game goes on beneath it.
void ShowHighPraise();
// Goes straight to the store's page for reviews, if the settings name one.
void OpenReviewPage();

}  // namespace kiru::RoutineUtils
