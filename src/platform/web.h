#pragma once

#include <cstddef>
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
// `body` is left empty by a network error, an error status, a bad certificate, an answer of more than
// `mostBytes`, the time-out, and any address but an http or https one. The time-out alone runs on the wall
// clock. An answer that grows too large is given up as soon as it passes the limit.
inline constexpr float kWebSeconds = 15;
inline constexpr size_t kMostWebBytes = 8 << 20;
Routine WebGet(std::string address, std::optional<std::string>* body, float timeoutSeconds = kWebSeconds,
               size_t mostBytes = kMostWebBytes);

}  // namespace kiru
