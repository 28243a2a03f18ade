#pragma once

#include "engine/assets/asset_library.h"
#include "engine/scene/node.h"

namespace kiru {

class Sprite;

// A component that shows one part of a drawing. In a template, its node stands at the part's pivot unless
// it gives a position, so that the drawing puts itself together again.
class DrawingPart {
 public:
  virtual Ref<Sprite> GetSprite() const = 0;

 protected:
  ~DrawingPart() = default;
};

// An authored tree of nodes (the "node" of a YAML file), read once and copied for each instance.
class Template : public Asset {
 public:
  static constexpr PackKind kPackKind = PackKind::Document;
  // Null for a document with no "node". Throws, with file and line, on a mistake in it.
  static Owned<Template> Load(std::string_view path, std::string_view bytes);
  static Owned<Template> FromData(const Data& node);

  explicit Template(Owned<Node> root) : root_(std::move(root)) {}

  // Creation callbacks run inside the call. With no parent the instance is a root of the main scene.
  Ref<Node> Instantiate(Ref<Node> parent = {}) const { return root_->Clone(parent); }
  // To look at; it is in no scene and none of its callbacks run.
  const Node& Root() const { return *root_; }

 private:
  Owned<Node> root_;
};

// Throws when there is no such template.
inline Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = {}) {
  return Assets().Require<Template>(path)->Instantiate(parent);
}

}  // namespace kiru
