#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kiru {

// An http or https address, with no space or control character in it.
bool IsWebAddress(std::string_view address);
// The same, or one of an app store's own schemes.
bool IsOpenableAddress(std::string_view address);

// Opens the address in the browser or the store. Links can come from a server, so any other is refused. An
// empty one opens nothing.
void OpenAddress(const std::string& address);

// `Global<Browser>()`. Only the game's own main() connects it, so a test never starts a browser.
struct Browser {
  std::function<void(const std::string& address)> open;
};

}  // namespace kiru
