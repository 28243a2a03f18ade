/*
 * Turns parsed Data into typed C++ values and copies such values between objects. Fields::Read
 * matches each key of a map to a described field and calls that field's type-erased reader, which
 * leads to a Read overload for its type. FindResource turns a name written in content into a pack
 * path, judged by where it was written. Input of the wrong shape ends in data.Fail.
 */
#include "engine/assets/fields.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace kiru {
namespace {

// Reads a list of numbers over the first of the given ones.
void ReadNumbers(const Data& data, size_t fewest, std::initializer_list<float*> numbers) {
  const std::vector<Data>& items = data.Items();
  // Numbers past the end of the list keep their old values, so a caller that wants defaults must
  // set them first, as the colour reader does.
  if (items.size() < fewest || items.size() > numbers.size()) {
    data.Fail("expected {} numbers, found {}", numbers.size(), items.size());
  }
  for (size_t i = 0; i < items.size(); ++i) *numbers.begin()[i] = items[i].Float();
}

}  // namespace

std::string ReadContext::FindResource(PackKind kind, std::string_view name, const Data& place) const {
  std::vector<std::filesystem::path> folders;
  const std::filesystem::path file = place.File();
  // A sprite "arm" named in figures/bob.yaml is sought in the art folders, then as
  // figures/bob/arm, figures/arm and arm; other kinds skip the first two steps. The first hit
  // wins, so the order of the folders matters.
  if (kind == PackKind::Sprite) {
    folders.assign(art.begin(), art.end());
    folders.push_back(file.parent_path() / file.stem());
  }
  folders.push_back(file.parent_path());
  folders.emplace_back();
  for (const std::filesystem::path& folder : folders) {
    std::string path = (folder / name).lexically_normal().generic_string();
    // A name such as "." normalises to a path with a closing slash, which would not match the path
    // of an entry.
    if (path.ends_with('/')) path.pop_back();
    if (Assets().GetPack().Find(kind, path)) return path;
  }
  return {};
}

void Fields::Read(const Data& data, const ReadContext& context) const {
  if (data.IsNull()) return;
  if (!data.IsMap()) {
    if (fields_.empty()) data.Fail("expected a map");
    fields_.front().type->read(data, context, fields_.front().value);
    return;
  }
  for (const auto& [key, value] : data.Entries()) {
    // With no fields begin() equals end(), so even the key for the first field ends in the error
    // below.
    const auto field = key == kFirstField ? fields_.begin() : std::ranges::find(fields_, key, &Field::name);
    if (field == fields_.end()) {
      std::string names;
      for (const Field& known : fields_) names.append(" ").append(known.name);
      value.Fail("unknown field '{}'; there are:{}", key, names);
    }
    field->type->read(value, context, field->value);
  }
}

void Fields::CloneFrom(const Fields& source, const CloneMap& clones) const {
  // Fields are paired by position, so Describe must list the same fields in the same order for
  // both objects. Retarget passes one Fields as both source and target; the copy is then skipped
  // and only the handles change.
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i].type->clone(source.fields_.at(i).value, clones, fields_[i].value);
  }
}

void Read(const Data& data, const ReadContext&, bool& out) { out = data.Bool(); }
void Read(const Data& data, const ReadContext&, int& out) { out = data.Int(); }
void Read(const Data& data, const ReadContext&, float& out) { out = data.Float(); }
void Read(const Data& data, const ReadContext&, std::string& out) { out = data.IsNull() ? "" : data.Text(); }
void Read(const Data& data, const ReadContext&, Data& out) { out = data; }

void Read(const Data& data, const ReadContext&, Vec2& out) {
  if (data.IsScalar()) {
    out = Vec2(data.Float());
  } else {
    ReadNumbers(data, 2, {&out.x, &out.y});
  }
}

void Read(const Data& data, const ReadContext&, Vec3& out) {
  if (data.IsScalar()) {
    out = Vec3(data.Float());
  } else {
    ReadNumbers(data, 2, {&out.x, &out.y, &out.z});
  }
}

void Read(const Data& data, const ReadContext&, Vec4& out) {
  if (data.IsScalar()) {
    out = Vec4(data.Float());
  } else {
    ReadNumbers(data, 4, {&out.x, &out.y, &out.z, &out.w});
  }
}

void Read(const Data& data, const ReadContext&, Rect& out) {
  ReadNumbers(data, 4, {&out.min.x, &out.min.y, &out.max.x, &out.max.y});
}

void Read(const Data& data, const ReadContext&, Color& out) {
  out = {};
  if (data.IsList()) return ReadNumbers(data, 3, {&out.r, &out.g, &out.b, &out.a});
  const std::string& text = data.Text();
  const bool hasAlpha = text.size() == std::size("#RRGGBBAA") - 1;
  const char* end = text.data() + text.size();
  unsigned bits = 0;
  if (!text.starts_with('#') || (!hasAlpha && text.size() != std::size("#RRGGBB") - 1) ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    data.Fail("expected a colour such as \"#FFD24D\", found '{}'", text);
  }
  // With alpha, "#FFD24D80" gives the colour FFD24D after the shift and an alpha of 128 / 255,
  // about 0.5.
  out = hasAlpha ? Color::Hex(bits >> 8, (bits & 0xFF) / 255.0f) : Color::Hex(bits);
}

}  // namespace kiru
