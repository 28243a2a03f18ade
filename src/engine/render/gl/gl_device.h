#pragma once

#include <memory>

#include "engine/render/render_device.h"

namespace kiru {

// What the window's back buffer holds once it has been shown.
enum class WindowBuffer {
  Lost,  // Nothing to count on, as after swapping buffers: the window's picture is kept elsewhere, and
         // copied.
  Kept,  // The picture as it was drawn, as when the window shows parts of it without swapping.
};

// A device on the OpenGL ES 3.0 context that is current, and has to stay so for the device's life.
std::unique_ptr<RenderDevice> MakeGlDevice(WindowBuffer windowBuffer = WindowBuffer::Lost);

}  // namespace kiru
