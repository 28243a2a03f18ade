/*
 * Switches one of four face children on and the others off when the status changes.
 */
#include "minigames/widgets/score_board_player.h"

#include <array>

#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace kiru {
namespace {

// The sad faces come first.
constexpr std::array<std::string_view, 4> emos{"Sad1", "Sad2", "Happy", "Normal"};
constexpr int kSadFaces = 2;

}  // namespace

void ScoreBoardPlayer::ChangeStatus(EmoStatus newStatus) {
  // A repeated Sad ends here, so the sad face drawn first stays. The field starts as Sad, which
  // lets OnStart's Normal through.
  if (newStatus == status) return;
  status = newStatus;
  const std::string_view shown = status == EmoStatus::Sad     ? emos[Random().Range(0, kSadFaces)]
                                 : status == EmoStatus::Happy ? "Happy"
                                                              : "Normal";
  for (const std::string_view face : emos) GetNode().Require(face)->SetActive(face == shown);
}

}  // namespace kiru
