#include "engine/render/gl/gl_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/error.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_textures.h"

namespace kiru {
namespace {

// A framebuffer that is the target of all drawing for as long as it lives.
class ScopedFramebuffer {
 public:
  ScopedFramebuffer(int width, int height) : width_(width), height_(height) {
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  }
  ScopedFramebuffer(const ScopedFramebuffer&) = delete;
  ScopedFramebuffer& operator=(const ScopedFramebuffer&) = delete;
  ~ScopedFramebuffer() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
  }

  bool IsComplete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }
  GLuint Name() const { return framebuffer_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_;
  int height_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
};

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Clear(const Color& color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void SetViewport(const Rect& share, const PixelRect& area, bool upsideDown) {
  const auto pixels = [](float fraction, int whole) {
    return static_cast<int>(std::lround(fraction * static_cast<float>(whole)));
  };
  const int left = pixels(share.min.x, area.width);
  const int bottom = pixels(upsideDown ? 1 - share.max.y : share.min.y, area.height);
  const int width = pixels(share.max.x, area.width) - left;
  const int height = pixels(upsideDown ? 1 - share.min.y : share.max.y, area.height) - bottom;
  glViewport(area.x + left, area.y + bottom, width, height);
  glScissor(area.x + left, area.y + bottom, width, height);
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int bottom = std::max(a.y, b.y);
  return {left, bottom, std::max(0, std::min(a.x + a.width, b.x + b.width) - left),
          std::max(0, std::min(a.y + a.height, b.y + b.height) - bottom)};
}

void Scissor(const PixelRect& rect) { glScissor(rect.x, rect.y, rect.width, rect.height); }

class GlDevice final : public RenderDevice {
 public:
  explicit GlDevice(WindowBuffer windowBuffer) : windowBuffer_(windowBuffer) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);

    const auto declare = [](GLuint attribute, GLint count, GLenum type, size_t offset) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    declare(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    declare(GlProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    declare(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
  }

  ~GlDevice() override {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
  }

  void DrawToWindow(const DrawList& list, const PixelRect& area, std::span<const PixelRect> damage) override {
    const bool whole = damage.size() == 1 && damage.front() == PixelRect{0, 0, area.width, area.height};
    // A back buffer that keeps its pixels is the kept picture itself.
    if (windowBuffer_ == WindowBuffer::Kept) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      if (whole || area != keptArea_) {
        Clear(Color{0, 0, 0, 1});
        Draw(list, area, /*upsideDown=*/false);
      } else if (!damage.empty()) {
        DrawInside(list, damage, area);
      }
      keptArea_ = area;
      return;
    }

    const bool fresh = !canvas_ || canvas_->Width() != area.width || canvas_->Height() != area.height;
    if (fresh) {
      canvas_.reset();  // Before the new one is made, so that the two are never held at once.
      canvas_ = std::make_unique<ScopedFramebuffer>(area.width, area.height);
      if (!canvas_->IsComplete()) Fail("cannot keep a picture of {} x {} pixels", area.width, area.height);
    }
    keptArea_ = {0, 0, area.width, area.height};
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Name());
    if (fresh || whole) {
      Clear(Color{0, 0, 0, 1});
      Draw(list, keptArea_, /*upsideDown=*/false);
    } else if (!damage.empty()) {
      DrawInside(list, damage, keptArea_);
    }
    // Nothing of the window's own buffer is worth keeping, so all of it is filled.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Clear(Color{0, 0, 0, 1});
    glBlitFramebuffer(0, 0, area.width, area.height, area.x, area.y, area.x + area.width,
                      area.y + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  Bitmap WindowPicture() override {
    const bool kept = windowBuffer_ == WindowBuffer::Kept;
    if (!kept && !canvas_) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, kept ? 0 : canvas_->Name());
    const auto [x, y, width, height] = keptArea_;
    Bitmap bitmap = TransparentBitmap(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL hands back the bottom row first.
    const size_t row = size_t{kBytesPerPixel} * static_cast<size_t>(width);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
      std::swap_ranges(bitmap.rgba.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(top)),
                       bitmap.rgba.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(top + 1)),
                       bitmap.rgba.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(bottom)));
    }
    return bitmap;
  }

  Bitmap DrawToBitmap(const DrawList& list, int width, int height) override {
    const ScopedFramebuffer framebuffer(width, height);
    DrawPicture(framebuffer, list);
    Bitmap bitmap = TransparentBitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    return bitmap;
  }

  void DrawToRows(const DrawList& list, int width, int height, const PictureRows& rows) override {
    // Kept from one to the next, so that a place's first picture does not take fresh storage while the place
    // before still holds its pages.
    if (!picture_ || picture_->Width() != width || picture_->Height() != height) {
      picture_.reset();
      picture_ = std::make_unique<ScopedFramebuffer>(width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture_->Name());
    DrawPicture(*picture_, list);
    const size_t rowBytes = size_t{kBytesPerPixel} * static_cast<size_t>(width);
    const int band = static_cast<int>(std::max<size_t>(1, kReadBackBytes / rowBytes));
    std::vector<uint8_t> read(rowBytes * static_cast<size_t>(std::min(band, height)));
    for (int top = 0; top < height; top += band) {
      const int count = std::min(band, height - top);
      glReadPixels(0, top, width, count, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
      rows(std::span(read).first(rowBytes * static_cast<size_t>(count)));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

 private:
  // How much of a picture is read back at a time.
  static constexpr size_t kReadBackBytes = 512 << 10;

  // Draws onto the framebuffer, which is left bound, the picture's top row first.
  void DrawPicture(const ScopedFramebuffer& framebuffer, const DrawList& list) {
    if (!framebuffer.IsComplete())
      Fail("cannot draw a picture of {} x {} pixels", framebuffer.Width(), framebuffer.Height());
    Clear(Color{0, 0, 0, 0});
    // GL hands back the bottom row first, and a bitmap starts with the top one.
    Draw(list, {0, 0, framebuffer.Width(), framebuffer.Height()}, /*upsideDown=*/true);
  }

  void Draw(const DrawList& list, const PixelRect& area, bool upsideDown) {
    Upload(GL_ARRAY_BUFFER, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    textures_.Prepare(list);
    for (const DrawList::Pass& pass : list.Passes()) {
      SetViewport(pass.viewport, area, upsideDown);
      if (pass.clear) {
        glEnable(GL_SCISSOR_TEST);
        Clear(*pass.clear);
        glDisable(GL_SCISSOR_TEST);
      }
      for (const DrawList::Batch& batch : list.Batches(pass)) DrawBatch(list, batch, upsideDown);
    }
    textures_.DropIdle();
  }

  // Paints the list again inside each rectangle of the kept picture, leaving every other pixel as it was.
  // Each pixel inside comes out as a whole drawing would make it: cleared, then painted by the same polygons
  // in the same order, for a polygon that does not reach into a rectangle paints nothing there. `area` is
  // where the picture lies in the framebuffer.
  void DrawInside(const DrawList& list, std::span<const PixelRect> damage, const PixelRect& area) {
    textures_.Prepare(list);
    FindPolygons(list, area);
    // Each rectangle draws only the polygons that reach into it: a batch's triangles that lie outside would
    // each cost the rasterizer a look.
    pieces_.clear();
    inside_.clear();
    const std::span<const uint32_t> indices = list.Indices();
    for (size_t rect = 0; rect < damage.size(); ++rect) {
      const PixelRect within = Offset(damage[rect], area);
      for (size_t batch = 0; batch + 1 < batchPolygons_.size(); ++batch) {
        const auto first = static_cast<uint32_t>(inside_.size());
        for (size_t i = batchPolygons_[batch]; i < batchPolygons_[batch + 1]; ++i) {
          const Polygon& polygon = polygons_[i];
          if (!Overlap(polygon.box, within)) continue;
          const auto from = indices.begin() + polygon.firstIndex;
          inside_.insert(inside_.end(), from, from + polygon.indexCount);
        }
        if (inside_.size() > first)
          pieces_.push_back({rect, batch, first, static_cast<uint32_t>(inside_.size()) - first});
      }
    }
    Upload(GL_ARRAY_BUFFER, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::span<const uint32_t>(inside_));

    // A clear inside a rectangle costs the software renderer a polygon's worth of pixels, so it is left out
    // where what is drawn over it hides it.
    const bool hidesBlack = std::ranges::any_of(list.Passes(), [&](const DrawList::Pass& pass) {
      return (pass.clear || pass.covered) && ViewportIn(pass, area) == area;
    });
    glEnable(GL_SCISSOR_TEST);
    auto piece = pieces_.begin();
    for (size_t rect = 0; rect < damage.size(); ++rect) {
      const PixelRect within = Offset(damage[rect], area);
      Scissor(within);
      if (!hidesBlack) Clear(Color{0, 0, 0, 1});
      size_t batchEnd = 0;
      for (const DrawList::Pass& pass : list.Passes()) {
        const PixelRect viewport = ViewportIn(pass, area);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        if (pass.clear && !pass.covered) {
          Scissor(Intersection(within, viewport));
          Clear(*pass.clear);
          Scissor(within);
        }
        batchEnd += pass.batchCount;
        for (; piece != pieces_.end() && piece->rect == rect && piece->batch < batchEnd; ++piece) {
          DrawList::Batch part = batchList_[piece->batch];
          part.firstIndex = piece->firstIndex;
          part.indexCount = piece->indexCount;
          DrawBatch(list, part, /*upsideDown=*/false);
        }
      }
    }
    glDisable(GL_SCISSOR_TEST);
    // What is shown but not drawn again is still in use, and its copy on the card is kept.
    for (const DrawList::Batch& batch : batchList_) {
      const DrawState& state = batch.state;
      if (state.texture) textures_.Bind(0, *state.texture);
      if (state.maskSet == DrawState::kUnmasked) continue;
      const MaskSet& masks = list.MaskSetAt(state.maskSet);
      for (int i = 0; i < masks.count; ++i) textures_.Bind(0, *masks.masks[static_cast<size_t>(i)].texture);
    }
    textures_.DropIdle();
  }

  static PixelRect Offset(const PixelRect& rect, const PixelRect& area) {
    return {area.x + rect.x, area.y + rect.y, rect.width, rect.height};
  }

  static PixelRect ViewportIn(const DrawList::Pass& pass, const PixelRect& area) {
    return Offset(Damage::ViewportPixels(pass.viewport, area.width, area.height), area);
  }

  // Each batch's polygons, the fans of triangles round their first corners, with the box in the framebuffer's
  // pixels round each, one pixel wider for rounding.
  void FindPolygons(const DrawList& list, const PixelRect& area) {
    polygons_.clear();
    batchPolygons_.clear();
    batchList_.clear();
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices();
    const Vec2 least(area.x - 1, area.y - 1);
    const Vec2 most(area.x + area.width + 1, area.y + area.height + 1);
    for (const DrawList::Pass& pass : list.Passes()) {
      const PixelRect viewport = ViewportIn(pass, area);
      const Vec2 origin(viewport.x, viewport.y);
      const Vec2 scale = Vec2(viewport.width, viewport.height) / 2.0f;
      for (const DrawList::Batch& batch : list.Batches(pass)) {
        batchList_.push_back(batch);
        batchPolygons_.push_back(polygons_.size());
        const uint32_t end = batch.firstIndex + batch.indexCount;
        for (uint32_t triangle = batch.firstIndex; triangle < end;) {
          const uint32_t start = triangle;
          const uint32_t first = indices[triangle];
          for (triangle += 3; triangle < end && indices[triangle] == first;) triangle += 3;
          Vec2 low(INFINITY);
          Vec2 high(-INFINITY);
          for (uint32_t corner = first; corner <= indices[triangle - 1]; ++corner) {
            const Vec2 at = origin + (vertices[corner].position + 1.0f) * scale;
            low = glm::min(low, at);
            high = glm::max(high, at);
          }
          const glm::ivec2 from(glm::clamp(glm::floor(low) - 1.0f, least, most));
          const glm::ivec2 to(glm::clamp(glm::ceil(high) + 1.0f, least, most));
          polygons_.push_back({{from.x, from.y, to.x - from.x, to.y - from.y}, start, triangle - start});
        }
      }
    }
    batchPolygons_.push_back(polygons_.size());
  }

  template <typename T>
  static void Upload(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
  }

  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, bool upsideDown) {
    const DrawState& state = batch.state;
    const MaskSet* masks = state.maskSet == DrawState::kUnmasked ? nullptr : &list.MaskSetAt(state.maskSet);
    const GlProgram& program = Program(state.texture != nullptr, masks ? masks->count : 0);
    program.Use(upsideDown);
    if (masks) {
      program.SetMasks(*masks);
      for (int i = 0; i < masks->count; ++i)
        textures_.Bind(i + 1, *masks->masks[static_cast<size_t>(i)].texture);
    }
    if (state.texture) textures_.Bind(0, *state.texture);
    (state.opaque ? glDisable : glEnable)(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(uint32_t)));
  }

  const GlProgram& Program(bool textured, int maskCount) {
    std::optional<GlProgram>& program = programs_[textured][static_cast<size_t>(maskCount)];
    if (!program) program.emplace(textured, maskCount);
    return *program;
  }

  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::array<std::array<std::optional<GlProgram>, MaskSet::kCapacity + 1>, 2> programs_;
  GlTextures textures_;
  const WindowBuffer windowBuffer_;
  // Where the window's picture is kept from one frame to the next: an area of the back buffer, or the whole
  // of a framebuffer of its own.
  std::unique_ptr<ScopedFramebuffer> canvas_;
  PixelRect keptArea_;
  // Where pictures read back a band of rows at a time are drawn.
  std::unique_ptr<ScopedFramebuffer> picture_;
  // What DrawInside works from, kept to spare allocations.
  struct Polygon {
    PixelRect box;
    uint32_t firstIndex;
    uint32_t indexCount;
  };
  struct Piece {
    size_t rect;
    size_t batch;
    uint32_t firstIndex;
    uint32_t indexCount;
  };
  std::vector<DrawList::Batch> batchList_;
  std::vector<size_t> batchPolygons_;  // Where each batch's polygons begin, and one past the last.
  std::vector<Polygon> polygons_;
  std::vector<Piece> pieces_;
  std::vector<uint32_t> inside_;
};

}  // namespace

std::unique_ptr<RenderDevice> MakeGlDevice(WindowBuffer windowBuffer) {
  return std::make_unique<GlDevice>(windowBuffer);
}

}  // namespace kiru
