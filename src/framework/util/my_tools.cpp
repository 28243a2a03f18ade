/*
 * Gathers helpers for the pointer, camera pictures, colour and text parsing, bit flags and making
 * objects by class name. The free functions keep no state of their own and work on their arguments
 * or the engine's globals. The two camera captures leave the camera's settings changed, so a
 * caller restores what it still needs. The unnamed namespace holds the shared steps:
 * screen-to-world mapping, data-folder paths, hex colours and UTF-8 decoding.
 */
#include "framework/util/my_tools.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <filesystem>
#include <optional>

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/bitmaps.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_events.h"
#include "platform/device.h"
#include "platform/files.h"

namespace kiru::MyTools {
namespace {

// Names must stay in lower case, because TryParseHtmlString lowers only the caller's text before
// comparing.
constexpr auto kColorNames = std::to_array<std::pair<std::string_view, unsigned>>({
    {"aqua", 0x00FFFF},   {"black", 0x000000},   {"blue", 0x0000FF},   {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"fuchsia", 0xFF00FF}, {"green", 0x008000},  {"grey", 0x808080},
    {"lime", 0x00FF00},   {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},  {"orange", 0xFFA500},  {"purple", 0x800080}, {"red", 0xFF0000},
    {"silver", 0xC0C0C0}, {"teal", 0x008080},    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
});

Vec2 ScreenToWorld(Vec2 position) {
  if (const Ref<Camera> camera = Camera::Main()) return camera->ScreenToWorld(position);
  Log("找不到主相机");
  return position;
}

std::filesystem::path InDataFolder(const std::string& name) {
  // Dropping the root turns "/shot.png" into "shot.png"; otherwise the join below would discard
  // the data folder. Normalizing moves any surplus ".." to the front, so "a/../../b" becomes
  // "../b" and the check on the first part catches it.
  const std::filesystem::path relative = std::filesystem::path(name).relative_path().lexically_normal();
  if (relative.empty() || *relative.begin() == "..") Fail("'{}' is not inside the data folder", name);
  return Global<Device>().DataFolder() / relative;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
  std::string full;
  // Short forms double each digit: "F80" becomes "FF8800", then gains "FF" for full opacity.
  // Lengths other than 3, 4, 6 and 8 never reach eight digits and are refused below.
  for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
  if (full.size() == 6) full += "FF";
  unsigned rgba = 0;
  const char* end = full.data() + full.size();
  // Comparing the end pointer refuses text that is hex only at its start, which from_chars would
  // otherwise accept in part.
  if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

// Takes one character off the front of a UTF-8 text.
char32_t TakeCodePoint(std::string_view& text) {
  // The text must not be empty: front() needs a character, and so does the clamp's upper bound.
  const auto lead = static_cast<unsigned char>(text.front());
  const int ones = std::countl_one(lead);
  // The leading one bits of the first byte give the sequence length. The clamp makes ASCII and
  // stray bytes advance by at least one, so StringUnicode's loop ends, and stops a cut-off
  // sequence at the end of the text.
  const size_t length = std::clamp<size_t>(ones, 1, text.size());
  // The shift binds before the mask. For the bytes C3 A9, ones is 2 and the mask 0x1F, leaving 3;
  // the loop then makes 3 << 6 | 0x29, which is 0xE9.
  char32_t code = lead & 0x7F >> ones;
  for (size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
  text.remove_prefix(length);
  return code;
}

}  // namespace

bool IsPointerOverNode() { return !Pointers().RayCast(Global<Input>().PointerPosition()).empty(); }

Vec2 TouchPosWithWorld() { return ScreenToWorld(Global<Input>().PointerPosition()); }

Vec2 TouchPosWithWorld(const Touch& touch) { return ScreenToWorld(touch.position); }

Ref<Texture> ScreenShot_Cam(Camera& camera, const PixelRect& rect, std::string_view fileName) {
  // Resolved before the camera is touched, so a refused name leaves its settings as they were.
  const std::filesystem::path file = InDataFolder(std::string(fileName));
  camera.GetNode().SetActive(false);
  camera.SetOffscreen(true);
  camera.SetTargetSize(Vec2(rect.width, rect.height));
  Bitmap picture = Crop(camera.Snapshot(), rect);
  // The file is written first because the next line moves the pixels into the texture.
  WritePng(picture, file);
  return Assets().Adopt(Create<Texture>(std::move(picture)));
}

Ref<Texture> ScreenShot_Cam(Camera& camera, Texture& texture, std::string_view name) {
  const std::filesystem::path file = InDataFolder(fmt::format("{}.png", name));
  camera.GetNode().SetActive(true);
  Bitmap picture = camera.Snapshot();
  camera.SetOffscreen(false);
  // The file and the log line both need the picture, so they come before SetPixels takes it.
  WritePng(picture, file);
  Log("{}: {} x {}", file.string(), picture.width, picture.height);
  texture.SetPixels(std::move(picture));
  return texture;
}

Ref<Sprite> GetLocalSprite(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path, kMostPictureFileBytes);
  std::optional<Bitmap> picture = bytes ? DecodeImage(*bytes) : std::nullopt;
  return picture ? Sprite::FromBitmap(std::move(*picture)) : nullptr;
}

Scene& GetActiveScene() { return Scenes().Main(); }

const std::string& GetSceneName(const Scene& scene) { return scene.Name(); }

bool IsChinese() { return IsAnyChinese(Global<Device>().Language()); }

bool IsNull(std::string_view text) {
  const bool blank = text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
  return blank || text == "None" || text == "none" || text == "null" || text == "Null";
}

Color TryParseHtmlString(std::string_view text) {
  if (text.starts_with('#')) return ParseHexColor(text.substr(1)).value_or(Color());
  // The unsigned char parameters keep bytes above 0x7F from reaching std::tolower as negative
  // values, which it does not allow.
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
  for (const auto& [name, rgb] : kColorNames) {
    if (std::ranges::equal(text, name, sameLetter)) return Color::Hex(rgb);
  }
  return {};
}

std::string StringUnicode(std::string_view text) {
  std::string escaped;
  const auto append = [&](uint32_t unit) { escaped += fmt::format("\\u{:04x}", unit); };
  while (!text.empty()) {
    const char32_t code = TakeCodePoint(text);
    if (code <= 0xFFFF) {
      append(code);
    } else {  // A surrogate pair.
      // U+1F600 less 0x10000 is 0xF600; its upper bits give 0x3D and its low ten 0x200, so the
      // pair is d83d and de00.
      append(0xD800 + ((code - 0x10000) >> 10 & 0x3FF));
      append(0xDC00 + (code & 0x3FF));
    }
  }
  return escaped;
}

std::array<bool, 32> IntToBoolArray(int bits) {
  std::array<bool, 32> flags;
  // Flag 0 is the lowest bit, so 5 gives true, false, true and then false throughout. The cast
  // makes the sign bit an ordinary bit 31: -1 sets every flag.
  for (size_t i = 0; i < flags.size(); ++i) flags[i] = static_cast<uint32_t>(bits) >> i & 1;
  return flags;
}

std::vector<bool> IntToBooList(int bits) {
  const std::array<bool, 32> flags = IntToBoolArray(bits);
  return std::vector<bool>(flags.begin(), flags.end());
}

Owned<Object> ClassRegistry::Make(const std::string& className) const {
  if (className.empty()) throw std::invalid_argument("type:参数不能为空!");
  const auto make = makers_.ValueOr(className);
  return make ? make() : nullptr;
}

}  // namespace kiru::MyTools
