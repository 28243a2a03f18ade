#include "services/prompts/rating_prompt.h"

#include "engine/core/log.h"

namespace kiru::RoutineUtils {

void ShowHighPraise() { Log("AlertView not supported on this platform"); }

}  // namespace kiru::RoutineUtils
