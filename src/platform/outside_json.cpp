#include "platform/outside_json.h"

namespace kiru {
namespace {

// The deepest nesting of arrays and objects, outside strings, or -1 once it passes `most`. It reads each
// byte once, before the parser builds anything.
int NestingDepth(std::string_view text, int most) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char letter : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (letter == '\\') {
        escaped = true;
      } else if (letter == '"') {
        inString = false;
      }
    } else if (letter == '"') {
      inString = true;
    } else if (letter == '[' || letter == '{') {
      if (++depth > most) return -1;
      deepest = std::max(deepest, depth);
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return deepest;
}

// The library's message begins with its own code in brackets, and may quote a whole token.
std::string ShortParseMessage(std::string_view message) {
  if (message.starts_with('[')) message.remove_prefix(std::min(message.find(' ') + 1, message.size()));
  constexpr std::string_view kLastRead = "last read: '";
  const size_t quoted = message.find(kLastRead);
  if (quoted == std::string_view::npos) return std::string(message);
  const size_t start = quoted + kLastRead.size();
  const size_t end = message.rfind('\'');
  const std::string_view token = message.substr(
      start, end != std::string_view::npos && end >= start ? end - start : std::string_view::npos);
  return std::string(message.substr(0, quoted)) + "last read: " + QuoteShort(token);
}

}  // namespace

OutsideJson ParseOutsideJson(std::string_view text, size_t mostBytes, int mostDepth) {
  OutsideJson parsed;
  if (text.size() > mostBytes) {
    parsed.refusal = fmt::format("it is larger than {}", SizeText(mostBytes));
    return parsed;
  }
  if (NestingDepth(text, mostDepth) < 0) {
    parsed.refusal = fmt::format("it is nested deeper than {}", mostDepth);
    return parsed;
  }
  // Without a callback: the library's callback parser rescans a parent at the end of each of its children.
  try {
    parsed.value = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    parsed.refusal = ShortParseMessage(error.what());
  }
  return parsed;
}

}  // namespace kiru
