#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace kiru {

// A mistake in the code or the content: an empty handle, a missing key, a wrong index.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

// The failure channel. It prints to standard error and is never switched off; tests and the driver
// fail when anything arrives on it.
void ReportFailure(std::string_view where, std::string_view what);

// Runs one callback. A failure ends that callback, is reported, and makes the result false.
template <class Callback>
bool Guarded(std::string_view where, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    ReportFailure(where, error.what());
    return false;
  }
}

}  // namespace kiru
