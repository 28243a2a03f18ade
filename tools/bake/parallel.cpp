/*
 * Shares numbered jobs among threads that draw from one atomic counter, then throws their gathered
 * failures as one.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kiru::bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
  // A slot for each job lets threads write without a lock.
  std::vector<std::string> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& error) {
        failures[index] = error.what();
      }
    }
  };
  {
    const std::size_t threadCount = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    // Counts from 1 because the calling thread works too, even when the core count is reported as
    // 0.
    for (std::size_t i = 1; i < threadCount; ++i) others.emplace_back(work);
    work();
  }

  std::string report;
  for (const std::string& failure : failures) {
    if (!failure.empty()) report += (report.empty() ? "" : "\n") + failure;
  }
  if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace kiru::bake
