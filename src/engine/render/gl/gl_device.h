#pragma once

#include <memory>

#include "engine/render/render_device.h"

namespace kiru {

// A device on the OpenGL ES 3.0 context that is current, and has to stay so for the device's life.
std::unique_ptr<RenderDevice> MakeGlDevice();

}  // namespace kiru
