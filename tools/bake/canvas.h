/*
 * Wraps a cairo surface and its context for as long as something is drawn into a picture's own
 * pixels.
 */
#pragma once

#include <cairo.h>

#include "bake/picture.h"

namespace kiru::bake {

// A cairo context that draws straight into a picture, which must outlive it.
class Canvas {
 public:
  explicit Canvas(Picture& picture)
      : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                                     CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                                     picture.width * 4)),
        context_(cairo_create(surface_)) {}
  // A copy would release the same surface and context twice.
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() {
    cairo_destroy(context_);
    cairo_surface_destroy(surface_);
  }

  operator cairo_t*() const { return context_; }
  cairo_surface_t* Surface() const { return surface_; }

 private:
  // Declared before the context, which is created from it.
  cairo_surface_t* surface_;
  cairo_t* context_;
};

}  // namespace kiru::bake
