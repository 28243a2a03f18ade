#pragma once

namespace kiru {

// Lets `Global<Graphics>()` take pictures with no display. GL is started by the first picture, so a run that
// takes none pays nothing.
void UseOffscreenGraphics();

}  // namespace kiru
