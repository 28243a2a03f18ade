/*
 * Turns a node written in shorthand into one that later code can read without knowing templates.
 * Expand starts from the template that `use` names, itself expanded first, and lays the node's own
 * keys over it one at a time. OverlayKey decides what each key does, and recurses through
 * OverlayChild for children. Failures are reported at the data that caused them.
 */
#include "engine/scene/template_expansion.h"

#include <filesystem>

#include "engine/assets/fields.h"

namespace kiru {
namespace {

// Depth grows by one per nested `use`, so sixteen in a chain expand and a seventeenth fails, which
// also ends a template that contains itself.
constexpr int kDeepestUse = 16;

Data Expand(const Data& node, int depth);

void PrependArt(Data& node, std::string drawing) {
  Data art = Data::List(node.Place());
  art.Append(Data::Scalar(std::move(drawing)));
  if (const Data* inherited = node.Find("art")) {
    // The old items are copied before Set replaces the list that `inherited` points into.
    for (const Data& other : inherited->Items()) art.Append(other);
  }
  node.Set("art", std::move(art));
}

// The folder of the file that names the drawing comes first: "lid" in "rooms/hall.x" tries
// "rooms/lid", then "lid". A path also counts when it is a folder with sprites in it.
std::string ResolveDrawing(const Data& art) {
  const Pack& pack = Assets().GetPack();
  const std::filesystem::path beside = std::filesystem::path(art.File()).parent_path() / art.Text();
  for (const std::string& path : {beside.lexically_normal().generic_string(), art.Text()}) {
    if (pack.Find(PackKind::Sprite, path) || !pack.List(PackKind::Sprite, path + '/').empty()) return path;
  }
  art.Fail("there is no drawing at '{}'", art.Text());
}

// "Sprite: lid" as a map, so that it can be merged field by field.
Data ComponentAsMap(const Data& component) {
  if (component.IsMap()) return component;
  Data map = Data::Map(component.Place());
  map.Set(std::string(Fields::kFirstField), component);
  return map;
}

void OverlayKey(Data& node, const std::string& key, const Data& value, int depth);

void OverlayChild(Data& node, const std::string& key, const Data& value, int depth) {
  Data* child = node.Find(key);
  if (!child) child = &node.Set(key, Data::Map(value.Place()));
  if (value.IsList()) {
    // A bare list is short for a position, so "/lid: [3, 4]" moves an inherited child and keeps
    // the rest of it.
    child->Set("pos", value);
  } else if (value.Find("use")) {
    *child = Expand(value, depth);
  } else {
    for (const auto& [innerKey, inner] : value.Entries()) OverlayKey(*child, innerKey, inner, depth);
  }
}

// Lays one key over what the node already has.
void OverlayKey(Data& node, const std::string& key, const Data& value, int depth) {
  // The search starts at 1 to skip the leading slash: "/box/lid" becomes "/lid" inside "/box".
  // This precedes the null test, so that an empty "/box/lid" removes the lid and not the box.
  if (const size_t nextStep = key.find('/', 1); IsChildKey(key) && nextStep != key.npos) {
    Data inner = Data::Map(value.Place());
    inner.Set(key.substr(nextStep), value);
    return OverlayChild(node, key.substr(0, nextStep), inner, depth);
  }
  Data* under = node.Find(key);
  if (value.IsNull()) {
    if (!under) value.Fail("'{}' is empty and has nothing to remove; write {{}} for a bare one", key);
    node.Remove(key);
  } else if (IsChildKey(key)) {
    OverlayChild(node, key, value, depth);
  } else if (key == "art") {
    PrependArt(node, ResolveDrawing(value));
  } else if (IsComponentKey(key) && under) {
    *under = ComponentAsMap(*under);
    // Both sides must be maps here, or a base of "Sprite: lid" would lose its drawing when only
    // another field is overlaid.
    under->Overlay(ComponentAsMap(value));
  } else {
    node.Set(key, value);
  }
}

Data ExpandRoot(const Data& node, int depth) {
  Data expanded = Expand(node, depth);
  const std::string_view file = node.File();
  // This asks the node and not `expanded`, whose art may be inherited. A "props/chest.x" without
  // art that uses "props/crate.x" thus gets props/chest before props/crate.
  if (!node.Find("art")) PrependArt(expanded, std::string(file.substr(0, file.rfind('.'))));
  return expanded;
}

Data Expand(const Data& node, int depth) {
  Data expanded = Data::Map(node.Place());
  if (const Data* use = node.Find("use")) {
    if (depth == kDeepestUse) use->Fail("'{}' uses itself", use->Text());
    const Ref<Document> base = ReadContext{}.FindAsset<Document>(use->Text(), *use);
    const Data* baseNode = base ? base->Root().Find("node") : nullptr;
    if (!baseNode) use->Fail("there is no template at '{}'", use->Text());
    expanded = ExpandRoot(*baseNode, depth + 1);
    // The name belongs to the template's own root; a name given beside `use` is laid on below.
    expanded.Remove("name");
  }
  for (const auto& [key, value] : node.Entries()) {
    if (key != "use") OverlayKey(expanded, key, value, depth);
  }
  return expanded;
}

}  // namespace

Data ExpandTemplate(const Data& node) { return ExpandRoot(node, 0); }

}  // namespace kiru
