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

// The library's message begins with its own code in brackets, and may quote a whole token in single quotes,
// such as a number of a megabyte. A long quotation is cut short, and so is the whole.
std::string ShortParseMessage(std::string_view message) {
  constexpr size_t kLongestQuotation = 40;
  constexpr size_t kLongestMessage = 200;
  if (message.starts_with('[')) message.remove_prefix(std::min(message.find(' ') + 1, message.size()));
  std::string shortened;
  while (!message.empty() && shortened.size() < kLongestMessage) {
    const size_t open = message.find('\'');
    const size_t close = open == std::string_view::npos ? open : message.find('\'', open + 1);
    if (close == std::string_view::npos) {
      shortened += message;
      message = {};
      break;
    }
    const std::string_view quoted = message.substr(open + 1, close - open - 1);
    shortened += message.substr(0, open + 1);
    shortened +=
        quoted.size() > kLongestQuotation ? QuoteShort(quoted, kLongestQuotation) : std::string(quoted);
    shortened += '\'';
    message.remove_prefix(close + 1);
  }
  if (!message.empty() || shortened.size() > kLongestMessage) {
    shortened.resize(std::min(shortened.size(), kLongestMessage));
    shortened += "...";
  }
  return shortened;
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
