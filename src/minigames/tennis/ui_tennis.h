#pragma once

#include <array>

#include "minigames/volleyball/ui_volleyball.h"

namespace kiru {

// Tennis: the volleyball game seen from above. The friend serves with a toss, the ball flies low and
// bounces once before it lands, and each figure swings as it comes near.
class UITennis final : public UIVolleyball {
 public:
  int GameId() const override;

  // True while the figure that the ball flies to has not swung yet.
  bool ifNoHit = true;

 protected:
  static constexpr float HIT_THRESHOLD = 5.5f;  // how near, across, the ball makes a figure swing
  static constexpr Vec3 SHOOT_Y_OFFSET{0, 1, 0};
  static constexpr float SHOOT_WAIT_TIME = 0.7f;
  static constexpr Seconds ShootWait{SHOOT_WAIT_TIME};
  static constexpr Seconds LandWait{0.5f};
  static constexpr float TOSS_SECONDS = 0.35f;
  static constexpr Vec3 SERVE_OFFSET{-0.8f, 0.8f, 0};
  static constexpr Vec3 BALL_FLOOR_OFFSET{0, 0, 0};
  static constexpr Vec3 Floor_BALL_SCALE{0.5f, 0.5f, 0.5f};
  static constexpr float BALL_DROP_RATE = 0.75f;  // the bounce, as a share of the way
  static constexpr std::array PickAudioIds{SoundId{26001}, SoundId{26002}, SoundId{26003}};
  static constexpr SoundId kServeSound{26004};

  void RoleShootTheBall(Ref<CtrlledRole> shooter) override { RoleShootTheBall(shooter, false); }
  void RoleShootTheBall(Ref<CtrlledRole> shooter, bool ifFirst);
  void LoadParams() override;
  Routine GameRoutine() override;
  void InitUI() override;
  void InitRole() override;
  void KillBallTweens() override;
  // The ball comes out at the serve.
  void ReadyTheBall() override;

 private:
  void Serve();
  void SwingWhenNear(CtrlledRole& role);

  Tween shootTweener;
  Ref<Node> droparea;
};

}  // namespace kiru
