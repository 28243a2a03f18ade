#pragma once

namespace kiru {

struct KiruUnitSaveData;

// The run of sorting orders that a scene, unit, view or body part uses.
struct KiruRenderOrder {
  constexpr KiruRenderOrder() = default;
  constexpr KiruRenderOrder(int min, int max) : OrderMax(max), OrderMin(min) {}
  // Not ordered yet.
  static constexpr KiruRenderOrder RenderDefault() { return {-1, -1}; }
  bool operator==(const KiruRenderOrder&) const = default;

  int OrderMax = 0;  // The last number used.
  int OrderMin = 0;  // One below the first; never given to a renderer.
};

class IKiruSorter {
 public:
  virtual KiruRenderOrder RenderOrder() const = 0;
  virtual void SetRenderOrder(KiruRenderOrder order) = 0;
  // Numbers what it draws from baseOrder + 2 upwards. With ifSaveOrder, RenderOrder becomes
  // (baseOrder + 1, the last number), from which the next in line goes on.
  virtual void ReOrder(int baseOrder, bool ifSaveOrder) = 0;
  // The key by which the level above sorts.
  virtual float OrderCondition() const = 0;

 protected:
  ~IKiruSorter() = default;
};

class ILoadState {
 public:
  virtual bool IfLoaded() const = 0;

 protected:
  ~ILoadState() = default;
};

class IPreservable {
 public:
  virtual bool IsPreservable() const = 0;
  virtual bool IsDirty() const = 0;
  virtual void SetDirty() = 0;
  // With no record the unit goes to its row's position.
  virtual void LoadSaveData(const KiruUnitSaveData* record) = 0;
  // Back to the row's scale and rotation.
  virtual void LoadUnitBaseData() = 0;

 protected:
  ~IPreservable() = default;
};

// Heard by every unit of the current scene.
class IGame {
 public:
  virtual void SceneToMinigame() = 0;
  virtual void MinigameToScene() = 0;

 protected:
  ~IGame() = default;
};

}  // namespace kiru
