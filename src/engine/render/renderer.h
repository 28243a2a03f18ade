#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/sorting.h"

namespace kiru {

class Camera;
class Material;
class Painter;

// How sprite masks cut a renderer. With no mask in range, one that shows only inside shows nothing.
enum class MaskInteraction { None, Inside, Outside };

constexpr auto EnumNames(MaskInteraction) {
  using enum MaskInteraction;
  return std::to_array<EnumName<MaskInteraction>>({{None, "none"}, {Inside, "inside"}, {Outside, "outside"}});
}

// Anything that cameras draw: one item of the drawing order, however many quads it paints. A subclass that
// overrides Describe, SetUp, OnEnable, OnDisable or OnRemove calls this class's too (Describe last, so that
// its own first field stays the first).
class Renderer : public Sorted {
 public:
  // Never empty.
  Ref<Material> SharedMaterial() const;
  void SetSharedMaterial(Ref<Material> material) { material_ = material; }
  // The same, after swapping a shared material for a copy that ends with this renderer.
  Ref<Material> OwnMaterial();

  // Multiplies all that this renderer paints, on top of its own colours and its material's.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(MaskInteraction interaction) { maskInteraction_ = interaction; }

  // The box round a sprite or a figure, in the node's own space; empty for other renderers.
  virtual Rect LocalBounds() const { return {}; }
  // An upright box round what it paints; empty when it paints nothing, or does not keep count.
  virtual Rect WorldBounds() const { return {}; }
  // Whether its bounds are in the view of some camera. Needs no drawing.
  bool IsVisible() const;

  // By default, whether the camera shows the node's layer.
  virtual bool ShowsTo(const Camera& camera) const;
  // Before each drawing, a renderer that paints others in its own Draw marks them here as guests, which keeps
  // them out of the drawing order for that once.
  virtual void ClaimGuests() {}
  void MarkAsGuest() { isGuest_ = true; }

  // Paints from back to front, once for each camera that it shows to. Frames may pass without a
  // call, so it must change nothing that the game can see.
  virtual void Draw(Painter& painter) = 0;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  friend class DrawOrder;

  ListSlot slot_;
  Ref<Material> material_;
  Ref<Material> ownMaterial_;
  Color tint_;
  MaskInteraction maskInteraction_ = MaskInteraction::None;
  bool isGuest_ = false;
};

}  // namespace kiru
