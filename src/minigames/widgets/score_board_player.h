#pragma once

#include "engine/scene/script.h"

namespace kiru {

// The face on a score board: one of the children "Sad1", "Sad2", "Happy" and "Normal".
class ScoreBoardPlayer final : public Script {
 public:
  enum class EmoStatus { Sad, Happy, Normal };

  void ChangeStatus(EmoStatus newStatus);

 private:
  void OnStart() override { ChangeStatus(EmoStatus::Normal); }

  EmoStatus status = EmoStatus::Sad;
};

}  // namespace kiru
