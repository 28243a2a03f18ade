/*
 * Keeps enabled renderers in one global list, resolves their material and tests their bounds
 * against the cameras. A copy made by OwnMaterial belongs to its renderer and ends with it.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace kiru {

Ref<Material> Renderer::SharedMaterial() const { return material_ ? material_ : Material::Default(); }

Ref<Material> Renderer::OwnMaterial() {
  if (material_ == ownMaterial_) return material_;
  // A material set since then has taken the old copy's place, and the copy would be lost track of
  // once ownMaterial_ changes.
  if (ownMaterial_) ownMaterial_->Destroy();
  return material_ = ownMaterial_ = SharedMaterial()->Copy();
}

bool Renderer::IsVisible() const {
  const Rect bounds = WorldBounds();
  // Renderers that keep the default, empty WorldBounds therefore count as not visible. Only boxes
  // are compared below, so true does not promise a painted pixel.
  if (!IsActiveAndEnabled() || bounds.IsEmpty()) return false;
  return std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
    return camera && camera->IsActiveAndEnabled() && ShowsTo(*camera) && camera->WorldView().Overlaps(bounds);
  });
}

bool Renderer::ShowsTo(const Camera& camera) const { return camera.Layers().Contains(GetNode().GetLayer()); }

void Renderer::Describe(Fields& fields) {
  Sorted::Describe(fields);
  fields("material", material_);
  fields("tint", tint_);
  fields("mask", maskInteraction_);
}

void Renderer::OnEnable() { Global<ActiveList<Renderer>>().Add(*this, slot_); }
void Renderer::OnDisable() { Global<ActiveList<Renderer>>().Remove(slot_); }

void Renderer::OnRemove() {
  if (ownMaterial_) ownMaterial_->Destroy();
}

}  // namespace kiru
