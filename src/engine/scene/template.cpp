/*
 * Reads authored data into a tree of nodes at rest, which a Template keeps and copies for each
 * instance. FromData expands the data and gives it to a new TemplateReader. There Build makes the
 * tree and notes its components and the nodes without a position, and later passes over those
 * notes fill the tree in. ObjectsAt turns a path in the data into the node it names and that
 * node's components.
 */
#include "engine/scene/template.h"

#include <deque>
#include <filesystem>

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template_expansion.h"

namespace kiru {

// Turns expanded data into a tree at rest. All nodes and components are made before any field is read, so
// that fields can point anywhere in the tree.
class TemplateReader {
 public:
  // Each pass covers the whole tree before the next begins. StandAtPivot needs the sprites that
  // the fields set, and OnLoaded then finds the nodes in their places.
  Owned<Node> ReadTree(const Data& data, std::string name) {
    Owned<Node> root(new Node(std::move(name)));
    Build(*root, data, {});
    for (const AuthoredComponent& authored : components_) ReadFields(authored);
    for (const AuthoredComponent& authored : components_) Notify(authored, &Component::OnFieldsRead);
    for (Node* node : unplaced_) StandAtPivot(*node);
    for (const AuthoredComponent& authored : components_) Notify(authored, &Component::OnLoaded);
    return root;
  }

 private:
  struct AuthoredComponent {
    Component* component;
    const Data* data;
    std::span<const std::string> art;
  };

  void Build(Node& node, const Data& data, std::span<const std::string> art) {
    if (const Data* own = data.Find("art")) {
      // A node's own art goes before what it inherits: [b] under [a] gives [b, a]. Components keep
      // spans into these lists, which stay valid because a deque does not move its elements when
      // it grows at the end.
      std::vector<std::string>& list = artLists_.emplace_back(ReadAs<std::vector<std::string>>(*own));
      list.insert(list.end(), art.begin(), art.end());
      art = list;
    }
    if (node.parent_ && !data.Find("pos")) unplaced_.push_back(&node);
    for (const auto& [key, value] : data.Entries()) {
      if (IsComponentKey(key)) {
        Component* component = Global<ComponentRegistry>().AddTo(node, key);
        if (!component) value.Fail("unknown component '{}'", key);
        components_.push_back({component, &value, art});
      } else if (!IsChildKey(key) && key != "art") {
        ReadProperty(node, key, value);
      }
    }
    // A second pass, so that the node's layer is known before its children inherit it, wherever
    // the key stands. A child's own "layer" still replaces it.
    for (const auto& [key, value] : data.Entries()) {
      if (!IsChildKey(key)) continue;
      // In "/arm~2" the tilde is at 4, so three characters are taken: "arm". Siblings can thus
      // share a name under different keys. With no tilde the count is huge and takes the rest.
      Node& child = node.AppendChild(Owned<Node>(new Node(key.substr(1, key.find('~') - 1))));
      child.layer_ = node.layer_;
      Build(child, value, art);
    }
  }

  static void ReadProperty(Node& node, const std::string& key, const Data& value) {
    if (key == "pos") {
      if (!value.IsList()) value.Fail("expected [x, y] or [x, y, z]");
      node.SetLocalPosition(ReadAs<Vec3>(value));
    } else if (key == "rot") {
      node.SetLocalEuler(value.IsScalar() ? Vec3(0, 0, value.Float()) : ReadAs<Vec3>(value));
    } else if (key == "scale") {
      Vec3 scale(1);
      Read(value, {}, scale);
      node.SetLocalScale(scale);
    } else if (key == "active") {
      node.active_ = value.Bool();
    } else if (key == "layer") {
      node.layer_ = ReadAs<Layer>(value);
    } else if (key == "tag") {
      node.tag_ = value.Text();
    } else if (key == "name") {
      node.name_ = value.Text();
    } else {
      value.Fail("unknown key '{}'; a child begins with a slash, a component with a capital", key);
    }
  }

  static void ReadFields(const AuthoredComponent& authored) {
    Component& component = *authored.component;
    Fields fields = FieldsOf(component);
    fields("enabled", component.enabled_);
    fields.Read(*authored.data, {&component.GetNode(), authored.art});
  }

  static Ref<Sprite> PartShownBy(const Node& node) {
    const Ref<DrawingPart> part = node.Get<DrawingPart>();
    return part ? part->GetSprite() : nullptr;
  }

  static void StandAtPivot(Node& node) {
    const Ref<Sprite> part = PartShownBy(node);
    if (!part) return;
    // An arm with its pivot at (30, 50) in the drawing, under a body with its pivot at (20, 10),
    // stands at (10, 40). Only the nearest ancestor that shows a part of the same drawing counts;
    // with none, the pivot is used as it is.
    Vec2 position = part->Shape().pivotInDrawing;
    for (const Node* above = node.parent_; above; above = above->parent_) {
      const Ref<Sprite> carrier = PartShownBy(*above);
      if (!carrier || carrier->Drawing() != part->Drawing()) continue;
      position -= carrier->Shape().pivotInDrawing;
      break;
    }
    node.SetLocalXY(position);
  }

  static void Notify(const AuthoredComponent& authored, void (Component::*hook)()) {
    try {
      (authored.component->*hook)();
    } catch (const Error& error) {
      // Raised again through the component's data, so that the message tells where in the file it
      // was authored.
      authored.data->Fail("{}", error.what());
    }
  }

  std::vector<AuthoredComponent> components_;
  std::vector<Node*> unplaced_;
  std::deque<std::vector<std::string>> artLists_;
};

std::vector<Object*> ReadContext::ObjectsAt(const Data& path) const {
  if (!node) path.Fail("only a template can point at a node");
  std::string_view steps = path.Text();
  Ref<Node> start = node;
  // A leading slash starts the search at the top of the tree, anything else at the node in the
  // context.
  if (steps.starts_with('/')) {
    steps.remove_prefix(1);
    while (start->Parent()) start = start->Parent();
  }
  const Ref<Node> target = start->Find(steps);
  if (!target) path.Fail("'{}' has no node '{}'", start->Path(), steps);
  std::vector<Object*> objects{target.Get()};
  for (const Owned<Component>& component : target->Components()) objects.push_back(component.get());
  return objects;
}

Owned<Template> Template::Load(std::string_view, std::string_view bytes) {
  const Data document = Data::Decode(bytes);
  const Data* node = document.Find("node");
  return node ? FromData(*node) : nullptr;
}

Owned<Template> Template::FromData(const Data& node) {
  // The reader's notes point into the expanded data, which as an argument here lives until
  // ReadTree is done. The root is named after the file, "town" for "town.yaml", unless a "name"
  // key replaces it.
  return Create<Template>(
      TemplateReader().ReadTree(ExpandTemplate(node), std::filesystem::path(node.File()).stem()));
}

}  // namespace kiru
