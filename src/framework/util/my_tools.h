#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace kiru {

class Camera;
class Scene;
class Sprite;
class Texture;
struct PixelRect;
struct Touch;

namespace MyTools {

// --- The pointer: the first finger, or the mouse.

// Whether any UI target lies under it.
bool IsPointerOverNode();
// Through the main camera; with none, the screen position.
Vec2 TouchPosWithWorld();
Vec2 TouchPosWithWorld(const Touch& touch);

// --- Pictures. A file name that would leave the data folder throws.

// Switches the camera off and renders it at the rectangle's size. The PNG goes to the data folder followed
// directly by `fileName`, such as "/shot.png". The texture lasts until its Destroy.
Ref<Texture> ScreenShot_Cam(Camera& camera, const PixelRect& rect, std::string_view fileName);
// Switches the camera on and renders it into `texture`, and into "<name>.png" in the data folder.
Ref<Texture> ScreenShot_Cam(Camera& camera, Texture& texture, std::string_view name);
// Empty when the file is missing or no picture. The sprite lasts until its Destroy.
Ref<Sprite> GetLocalSprite(const std::string& path);

// --- Scenes and language

Scene& GetActiveScene();
const std::string& GetSceneName(const Scene& scene = GetActiveScene());
// Plain Chinese included.
bool IsChinese();

// --- Texts, colours and bits

inline constexpr Color Clear_Color{1, 1, 1, 0};

// Blank, or one of "None", "none", "null" and "Null".
bool IsNull(std::string_view text);
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour's name; white for anything else.
Color TryParseHtmlString(std::string_view text);
// Each UTF-16 unit of a UTF-8 text as a backslash, "u" and four hex digits.
std::string StringUnicode(std::string_view text);
inline std::string ToUniCode(std::string_view text) { return StringUnicode(text); }

template <class Vector>
bool AboutEqualTo(const Vector& a, const Vector& b, float tolerance) {
  for (int i = 0; i < Vector::length(); ++i) {
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

// Entry i is worth 2 to the power of i mod 32.
template <class Booleans>
int BooleansToInt(const Booleans& flags) {
  uint32_t sum = 0;
  uint32_t position = 0;
  for (const bool flag : flags) sum += uint32_t{flag} << position++ % 32;
  return static_cast<int>(sum);
}
std::array<bool, 32> IntToBoolArray(int bits);
std::vector<bool> IntToBooList(int bits);

// --- Objects by name

// The classes that Instance can make: Global<ClassRegistry>().
class ClassRegistry {
 public:
  template <std::derived_from<Object> T>
  void Add(const std::string& className) {
    makers_[className] = []() -> Owned<Object> { return Create<T>(); };
  }
  // Null for an unknown name. Throws for an empty one.
  Owned<Object> Make(const std::string& className) const;

 private:
  OrderedMap<std::string, Owned<Object> (*)()> makers_;
};

// Null for an unknown name. Throws when the class is no T.
template <std::derived_from<Object> T>
Owned<T> Instance(const std::string& className) {
  Owned<Object> object = Global<ClassRegistry>().Make(className);
  if (object && !dynamic_cast<T*>(object.get())) Fail("{} is no {}", className, TypeName(typeid(T)));
  return Owned<T>(dynamic_cast<T*>(object.release()));
}

}  // namespace MyTools
}  // namespace kiru
