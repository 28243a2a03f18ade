#pragma once

#include <optional>
#include <string>

#include "engine/core/routine.h"

namespace kiru {

// A GET that advances a little each frame, and is cancelled by stopping the routine:
//
//   std::optional<std::string> body;
//   Routine get = WebGet(address, &body);
//   co_await get;
//
// `body` is left empty by a network error, an error status, a bad certificate, an answer of more than 8 MB,
// the time-out, and any address but an http or https one. The time-out alone runs on the wall clock.
Routine WebGet(std::string address, std::optional<std::string>* body, float timeoutSeconds = 15);

}  // namespace kiru
