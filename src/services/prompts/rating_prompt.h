#pragma once

namespace kiru::RoutineUtils {

// Asks for a rating, in an alert above everything. The game goes on beneath it.
void ShowHighPraise();

}  // namespace kiru::RoutineUtils
