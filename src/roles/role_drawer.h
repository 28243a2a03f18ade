#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace kiru {

class IKiruUnit;

// What roles need of the drawer in which they wait between venues. The HUD's panel implements it.
class IRoleDrawer {
 public:
  // Open, and neither sliding nor rearranging itself.
  virtual bool IsReadyForRoles() const = 0;
  // The world point of the drawer under a pixel; none when the pixel lies outside it.
  virtual std::optional<Vec3> DrawerPointAt(Vec2 screenPos) const = 0;
  // Both take a role that is in no scene, into the slot nearest to the position.
  virtual void AddRoleAtPos(IKiruUnit& role, Vec3 position) = 0;
  virtual void AddRoleAtPosImmediately(IKiruUnit& role, Vec3 position) = 0;

 protected:
  ~IRoleDrawer() = default;
};

// Empty while there is no HUD.
Ref<IRoleDrawer> FindRoleDrawer();

// The sorting layers of a role that waits in the drawer, in front of the HUD, and of one in a venue.
inline constexpr std::string_view KIRUROLE_LAYER_NAME = "KiruRoleUI";
inline constexpr std::string_view KIRUROLE_SORTINGLAYER_INSCENE_NAME = "Default";
// The object layer of a role in the drawer, which the UI camera draws.
Layer UILayer();

// Both move a node, and everything under it, between the venue's layers and those in front of the HUD.
void DrawOverDrawer(Node& root);
void DrawInScene(Node& root);

}  // namespace kiru
