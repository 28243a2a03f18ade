#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "interact/behaviour/kiru_custom_decorator_base.h"

namespace kiru {

class Animator;
class SpriteRenderer;

enum class EColorWinType { Invalid = 0, Close = 1, Openning = 2, Opened = 3 };

// The cathedral's top window, of coloured glass buttons under "main/btns", each named after its letter.
// Tapped in the right order they open the window, which shows a keycard that can be taken; a wrong one starts
// over.
class CathedralTopColorWindow_CB : public KiruCustomDecoratorBase {
 public:
  using KiruCustomDecoratorBase::KiruCustomDecoratorBase;

  EColorWinType WinState() const { return winState; }
  const std::string& Input() const { return sbInput; }

  void Dispose() override;

 private:
  // One glass button.
  class WindowBtnItem : public Object {
   public:
    explicit WindowBtnItem(Ref<Node> root);

    Routine WindowClickRoutine();

    Ref<Node> Root;
    Ref<SpriteRenderer> spWindow;
    Ref<Collider> colWindow;
    Ref<Animator> amtWindow;
    std::string MATCH_LETTER;

   private:
    void SetUp() override;
  };

  void SetUp() override;
  void AddEvent() override;
  void OnSceneLoadedHandle();
  void OnClickHandle(const KiruGesture& gesture);
  Routine AnimRoutine();
  Ref<WindowBtnItem> ButtonOf(const Ref<Collider>& collider) const;

  EColorWinType winState = EColorWinType::Invalid;
  std::vector<Owned<WindowBtnItem>> Windows;
  Ref<Node> trsBtns, trsMain;
  Ref<Animator> amtRoot;
  Ref<Collider> colKeycard;
  bool ifInit = false;
  std::string sbInput;
  // 0 starting, 1 waiting for a tap, 2 a button was tapped, 3 compare, 4 solved, 5 opening.
  int process = 0;
  RoutineHandle ColorWindowRoutine;
  Ref<Collider> triggerCollider;
};

}  // namespace kiru
