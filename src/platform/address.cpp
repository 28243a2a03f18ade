/*
 * Decides by prefix which addresses may be opened, then hands them to the connected browser.
 */
#include "platform/address.h"

#include <algorithm>
#include <cctype>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace kiru {
namespace {

bool HasScheme(std::string_view address, std::initializer_list<std::string_view> schemes) {
  // Takes unsigned char, because std::iscntrl is undefined for negative values other than EOF.
  const auto isBlank = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
  const auto begins = [address](std::string_view scheme) {
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    return address.size() > scheme.size() &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower);
  };
  return std::ranges::none_of(address, isBlank) && std::ranges::any_of(schemes, begins);
}

}  // namespace

bool IsWebAddress(std::string_view address) { return HasScheme(address, {"http://", "https://"}); }

bool IsOpenableAddress(std::string_view address) {
  return IsWebAddress(address) || HasScheme(address, {"market://", "itms-apps://"});
}

void OpenAddress(const std::string& address) {
  if (address.empty()) return;
  if (!IsOpenableAddress(address)) return Warn("refused a link that leads to neither the web nor a store");
  // With no browser connected, nothing is opened.
  if (const auto& open = Global<Browser>().open) open(address);
}

}  // namespace kiru
