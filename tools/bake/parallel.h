#pragma once

#include <cstddef>
#include <functional>

namespace kiru::bake {

// Runs job(0) to job(count - 1) on every core. A job that throws does not stop the others: afterwards one
// exception carries all the messages, a line each and in job order, so that an author sees every bad file at
// once.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace kiru::bake
