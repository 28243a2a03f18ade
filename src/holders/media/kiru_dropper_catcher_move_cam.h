#pragma once

#include "holders/media/kiru_holder_camera_move.h"
#include "interact/catchers/kiru_dropper_catcher_use_holder.h"

namespace kiru {

using KiruDropperCatcherMoveCam = KiruDropperCatcherReorderUseHolder<KiruHolderCameraMove>;

}  // namespace kiru
