#include "platform/offscreen.h"

#include "engine/core/global.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/graphics.h"
#include "platform/sdl/gl_surface.h"

namespace kiru {
namespace {

// One hidden surface for the whole process, never closed. Closing it would unload the GL driver, which gains
// nothing between runs, and the software driver leaves allocations behind that a leak checker would then
// report against a library that is no longer there.
void StartSharedSurface() {
  static const GlSurface* const surface = [] {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that Ctrl-C becomes.
    return new GlSurface("", 1, 1, SDL_WINDOW_HIDDEN);
  }();
  (void)surface;
}

class OffscreenDevice final : public RenderDevice {
 public:
  // There is no window, but its kept picture is drawn all the same, for whoever reads it back.
  void DrawToWindow(const DrawList& list, const PixelRect& area, const Damage& damage) override {
    if (!gl_) Start();
    gl_->DrawToWindow(list, area, damage);
  }

  Bitmap WindowPicture() override { return gl_ ? gl_->WindowPicture() : Bitmap{}; }

  Bitmap DrawToBitmap(const DrawList& list, int width, int height) override {
    if (!gl_) Start();
    return gl_->DrawToBitmap(list, width, height);
  }

  void DrawToRows(const DrawList& list, int width, int height, const PictureRows& rows) override {
    if (!gl_) Start();
    gl_->DrawToRows(list, width, height, rows);
  }

 private:
  void Start() {
    StartSharedSurface();
    gl_ = MakeGlDevice();
  }

  std::unique_ptr<RenderDevice> gl_;
};

}  // namespace

void UseOffscreenGraphics() { Global<Graphics>().SetDevice(std::make_unique<OffscreenDevice>()); }

}  // namespace kiru
