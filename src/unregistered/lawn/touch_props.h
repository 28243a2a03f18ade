#pragma once

#include <string>

#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Armature;
class KiruHolderDecorator;
class Particles;

// Small props that give a plain thing of the venue an answer to touch.

// A figure with an idle loop that a tap makes play its tapped animation once. Row: relatedStrVals [idle,
// tapped]; relatedIntVals [tap sound, return sound], both optional.
class ClickDBAnimState_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  bool IfCanClick() const { return ifCanClick; }

 protected:
  void SetUp() override;
  void AddEvent() override { ListenForTaps(&ClickDBAnimState_CB::OnClickHandle); }
  virtual void OnClickHandle(KiruGesture& gesture);

 private:
  void OnComplete(const std::string& animation);

  Ref<Armature> dbAnim;
  bool ifCanClick = false;
};

// A touch that ends on the prop, told apart from a drag that began on it.
class DragClickEventExt_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 protected:
  void AddEvent() override;
  // On touch up, with whether the touch was a drag.
  virtual void TriggerStateHandle(bool) {}

 private:
  void OnTouchStartHandle(KiruGesture& gesture);
  void OnDragStartHandle(KiruGesture& gesture);
  void OnTouchUpHandle(KiruGesture& gesture);

  bool ifHasBeenDragged = false;
};

// Particles that a tap, not a drag, starts and stops. They start dark.
class ClickPlayEffects_CB final : public DragClickEventExt_CB {
 public:
  using DragClickEventExt_CB::DragClickEventExt_CB;

 private:
  void SetUp() override;
  void TriggerStateHandle(bool dragged) override;

  Ref<Particles> psEff;
};

// A node "target" that a tap, not a drag, shows and hides.
class DragClickShowHide_CB final : public DragClickEventExt_CB {
 public:
  using DragClickEventExt_CB::DragClickEventExt_CB;

 private:
  void SetUp() override;
  void TriggerStateHandle(bool dragged) override;

  Ref<Node> target;
};

// A gift box that hides the hold area of a partner unit while it holds something itself. Row: relatedIntVal
// the partner's unit row.
class GiftboxSyncState_CB final : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

 private:
  void AddEvent() override;
  void OnSceneLoadedHandle();
  void OnUpdate();

  bool ifInit = false;
  Ref<KiruHolderDecorator> SyncHolder, curHolderIns;
};

}  // namespace kiru
