#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_library.h"
#include "engine/core/data.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

// How content reaches C++. A component or a plain struct lists its authored fields once:
//
//   void Describe(Fields& fields) { fields("speed", speed_); fields("camera", camera_); }
//
// and that one list serves reading, checking and cloning. A field can be a number, bool, text, vector,
// colour, rectangle, named enumeration or Data; a handle to an asset, a node or a component; a struct with
// its own Describe; or a vector, optional, OrderedMap or shared_ptr<const> of any of these (clones share the
// last). Any other type joins in by declaring `void Read(const Data&, const ReadContext&, T&)` beside itself.
namespace kiru {

class Node;

// What a value is read against.
struct ReadContext {
  // The node whose component is being read; null outside a template.
  Node* node = nullptr;
  // The drawings in which sprite names are looked up, the first one first.
  std::span<const std::string> art;

  // The path of the resource that `name` means where it was written at `place`; empty when there is none.
  std::string FindResource(PackKind kind, std::string_view name, const Data& place) const;

  // Empty when there is none.
  template <std::derived_from<Asset> T>
  Ref<T> FindAsset(std::string_view name, const Data& place) const {
    const std::string path = FindResource(T::kPackKind, name, place);
    return path.empty() ? nullptr : Assets().Load<T>(path);
  }

  // The node that `path` names, followed by its components. Throws when there is no such node.
  std::vector<Object*> ObjectsAt(const Data& path) const;
};

// Which object of a copied subtree stands for which of the source's.
class CloneMap {
 public:
  void Add(const Object& source, Object& copy) { copies_.emplace(source.Id(), &copy); }
  // Null for an object outside the subtree.
  Object* CopyOf(ObjectId source) const {
    const auto found = copies_.find(source);
    return found == copies_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<ObjectId, Object*> copies_;
};

// The operations on a field, with its type erased.
struct FieldType {
  void (*read)(const Data& data, const ReadContext& context, void* field);
  void (*clone)(const void* from, const CloneMap& clones, void* to);
};

class Fields {
 public:
  struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
  };

  // A key that stands for the first field, whatever its name.
  static constexpr std::string_view kFirstField = "";

  template <class T>
  void operator()(std::string_view name, T& value);

  // A map sets the fields that it names and throws on any other key. Anything else sets the first field.
  void Read(const Data& data, const ReadContext& context) const;
  // `source` must come from an object of the same class.
  void CloneFrom(const Fields& source, const CloneMap& clones) const;
  const std::vector<Field>& All() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
  value.Describe(fields);
};

template <Described T>
Fields FieldsOf(T& value) {
  Fields fields;
  value.Describe(fields);
  return fields;
}

void Read(const Data& data, const ReadContext&, bool& out);
void Read(const Data& data, const ReadContext&, int& out);
void Read(const Data& data, const ReadContext&, float& out);
void Read(const Data& data, const ReadContext&, std::string& out);
void Read(const Data& data, const ReadContext&, Data& out);
// [x, y], or one number for both.
void Read(const Data& data, const ReadContext&, Vec2& out);
// [x, y, z]; [x, y], which leaves z as it is; or one number for all three.
void Read(const Data& data, const ReadContext&, Vec3& out);
void Read(const Data& data, const ReadContext&, Vec4& out);
void Read(const Data& data, const ReadContext&, Color& out);
// [left, bottom, right, top]
void Read(const Data& data, const ReadContext&, Rect& out);

template <NamedEnum Enum>
void Read(const Data& data, const ReadContext&, Enum& out) {
  const std::optional<Enum> value = EnumFromName<Enum>(data.Text());
  if (!value) {
    std::string names;
    for (const auto& member : EnumNames(Enum{})) names.append(" ").append(member.name);
    data.Fail("'{}' is not one of:{}", data.Text(), names);
  }
  out = *value;
}

template <Described T>
void Read(const Data& data, const ReadContext& context, T& out) {
  FieldsOf(out).Read(data, context);
}

template <class T>
void Read(const Data& data, const ReadContext& context, Ref<T>& out) {
  out = nullptr;
  if (data.IsNull()) return;
  if constexpr (std::derived_from<T, Asset>) {
    out = context.FindAsset<T>(data.Text(), data);
  } else {
    for (Object* object : context.ObjectsAt(data)) {
      if ((out = dynamic_cast<T*>(object))) break;
    }
  }
  if (!out) data.Fail("there is no {} at '{}'", TypeName(typeid(T)), data.Text());
}

template <class T>
void Read(const Data& data, const ReadContext& context, std::vector<T>& out) {
  out.clear();
  for (const Data& item : data.Items()) Read(item, context, out.emplace_back());
}

template <class T>
void Read(const Data& data, const ReadContext& context, std::optional<T>& out) {
  out.reset();
  if (!data.IsNull()) Read(data, context, out.emplace());
}

template <class Key, class T>
void Read(const Data& data, const ReadContext& context, OrderedMap<Key, T>& out) {
  out.Clear();
  for (const auto& [keyText, value] : data.Entries()) {
    Key key{};
    Read(Data::Scalar(keyText, value.Place()), context, key);
    Read(value, context, out[key]);
  }
}

template <class T>
void Read(const Data& data, const ReadContext& context, std::shared_ptr<const T>& out) {
  auto value = std::make_shared<T>();
  Read(data, context, *value);
  out = std::move(value);
}

// Points the handles inside a freshly copied value at the copies of their targets.
template <class T>
void Retarget(T& value, const CloneMap& clones) {
  if constexpr (Described<T>) {
    const Fields fields = FieldsOf(value);
    fields.CloneFrom(fields, clones);
  }
}

template <class T>
void Retarget(Ref<T>& handle, const CloneMap& clones) {
  if (Object* copy = clones.CopyOf(handle.Id())) handle = dynamic_cast<T*>(copy);
}

template <class T>
void Retarget(std::vector<T>& values, const CloneMap& clones) {
  for (T& value : values) Retarget(value, clones);
}

template <class T>
void Retarget(std::optional<T>& value, const CloneMap& clones) {
  if (value) Retarget(*value, clones);
}

template <class Key, class T>
void Retarget(OrderedMap<Key, T>& values, const CloneMap& clones) {
  for (auto& [key, value] : values) Retarget(value, clones);
}

template <class T>
void Fields::operator()(std::string_view name, T& value) {
  static constexpr FieldType kType{[](const Data& data, const ReadContext& context, void* field) {
                                     using kiru::Read;
                                     Read(data, context, *static_cast<T*>(field));
                                   },
                                   [](const void* from, const CloneMap& clones, void* to) {
                                     if (from != to) *static_cast<T*>(to) = *static_cast<const T*>(from);
                                     Retarget(*static_cast<T*>(to), clones);
                                   }};
  fields_.push_back({name, &value, &kType});
}

template <class T>
T ReadAs(const Data& data, const ReadContext& context = {}) {
  T value{};
  Read(data, context, value);
  return value;
}

}  // namespace kiru
