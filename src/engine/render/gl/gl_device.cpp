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

// A picture to draw into, in a texture, which can be read back or painted from with each texel on its own
// pixel.
class ScopedTexturePicture {
 public:
  ScopedTexturePicture(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint drawn = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawn);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawn));
  }
  ScopedTexturePicture(const ScopedTexturePicture&) = delete;
  ScopedTexturePicture& operator=(const ScopedTexturePicture&) = delete;
  ~ScopedTexturePicture() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
  }

  bool IsComplete() const { return complete_; }
  GLuint Texture() const { return texture_; }
  GLuint Framebuffer() const { return framebuffer_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_;
  int height_;
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  bool complete_ = false;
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
    DeclareVertex();

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
  }

  ~GlDevice() override {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    if (copyArray_ != 0) {
      glDeleteBuffers(1, &copyVertexBuffer_);
      glDeleteBuffers(1, &copyIndexBuffer_);
      glDeleteVertexArrays(1, &copyArray_);
    }
  }

  void DrawToWindow(const DrawList& list, const PixelRect& area, const Damage& changes) override {
    const std::span<const PixelRect> damage = changes.Rectangles();
    const PixelRect picture{0, 0, area.width, area.height};
    const bool whole = damage.size() == 1 && damage.front() == picture;
    // The picture is kept in a framebuffer of its own, where what is drawn again in part comes out as drawing
    // all of it would make it, to the pixel; drawn into the window's own buffer, a pixel here and there could
    // differ by a shade.
    const bool fresh = !canvas_ || canvas_->Width() != area.width || canvas_->Height() != area.height;
    if (fresh) {
      canvas_.reset();  // Before the new one is made, so that the two are never held at once.
      canvas_ = std::make_unique<ScopedTexturePicture>(area.width, area.height);
      if (!canvas_->IsComplete()) Fail("cannot keep a picture of {} x {} pixels", area.width, area.height);
    }
    if (!changes.HoldsUnderlay()) underlay_.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Framebuffer());
    if (fresh || whole) {
      Clear(Color{0, 0, 0, 1});
      Draw(list, picture, /*upsideDown=*/false);
    } else if (!damage.empty()) {
      DrawInside(list, changes, picture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (windowBuffer_ == WindowBuffer::Kept && !fresh && !whole && area == shownArea_) {
      // The window's buffer still holds the rest of the picture.
      changed_.clear();
      for (const Damage::Step& step : changes.Steps()) changed_.push_back(step.rect);
      CopyPicture(*canvas_, changed_, area);
    } else {
      // Nothing of the window's own buffer is worth keeping, so all of it is filled.
      Clear(Color{0, 0, 0, 1});
      CopyPicture(*canvas_, std::span(&picture, 1), area);
    }
    shownArea_ = area;
  }

  Bitmap WindowPicture() override {
    if (!canvas_) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Framebuffer());
    const int width = canvas_->Width();
    const int height = canvas_->Height();
    Bitmap bitmap = TransparentBitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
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
    const ScopedTexturePicture picture(width, height);
    DrawPicture(picture, list);
    Bitmap bitmap = TransparentBitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    return bitmap;
  }

  void DrawToRows(const DrawList& list, int width, int height, const PictureRows& rows) override {
    // Kept from one to the next, so that a place's first picture does not take fresh storage while the place
    // before still holds its pages.
    if (!picture_ || picture_->Width() != width || picture_->Height() != height) {
      picture_.reset();
      picture_ = std::make_unique<ScopedTexturePicture>(width, height);
    }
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
  // A run of a batch's polygons, or a pass's clear, that a step of DrawInside paints.
  struct Piece {
    uint32_t step;
    uint32_t pass;
    uint32_t batch;
    uint32_t firstIndex;
    uint32_t indexCount;
    bool afterKeep;  // Painted after the step's rectangle is kept in the underlay.
  };

  // How much of a picture is read back at a time.
  static constexpr size_t kReadBackBytes = 512 << 10;

  // Draws onto the picture, whose framebuffer is left bound, its top row first.
  void DrawPicture(const ScopedTexturePicture& picture, const DrawList& list) {
    if (!picture.IsComplete())
      Fail("cannot draw a picture of {} x {} pixels", picture.Width(), picture.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, picture.Framebuffer());
    Clear(Color{0, 0, 0, 0});
    // GL hands back the bottom row first, and a bitmap starts with the top one.
    Draw(list, {0, 0, picture.Width(), picture.Height()}, /*upsideDown=*/true);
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

  // Paints the list again inside each step's rectangle of the kept picture, leaving every other pixel as it
  // was. Each pixel inside comes out as a whole drawing would make it: black, then painted by the same
  // polygons in the same order, for a polygon that does not reach into a rectangle paints nothing there, and
  // the underlay holds what the first of them painted there. `area` is the whole picture.
  void DrawInside(const DrawList& list, const Damage& damage, const PixelRect& area) {
    textures_.Prepare(list);
    const std::span<const Damage::Step> steps = damage.Steps();
    GatherPieces(list, damage);
    Upload(GL_ARRAY_BUFFER, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::span<const uint32_t>(inside_));

    const bool keeps =
        std::ranges::any_of(steps, [](const Damage::Step& step) { return step.keep != Damage::Step::kNone; });
    const bool copies = std::ranges::any_of(steps, &Damage::Step::fromUnderlay);
    if (keeps || copies) MakeUnderlay(area.width, area.height);
    if (copies) CopyFromUnderlay(steps);

    // A clear inside a rectangle costs the software renderer a polygon's worth of pixels, so it is left out
    // where the first pass hides it. Not a later one's: what is painted before it would show through the
    // underlay.
    const std::span<const DrawList::Pass> passes = list.Passes();
    const bool hidesBlack = !passes.empty() && (passes.front().clear || passes.front().covered) &&
                            ViewportIn(passes.front(), area) == area;
    // The steps do not overlap, so each can be painted up to where it is kept, then all be kept at once,
    // which waits for the renderer once, and then all be painted to the end.
    glEnable(GL_SCISSOR_TEST);
    if (keeps) {
      PaintSteps(list, steps, area, hidesBlack, Painting::UpToTheKeep);
      KeepInUnderlay(steps);
    }
    PaintSteps(list, steps, area, hidesBlack, Painting::AfterTheKeep);
    glDisable(GL_SCISSOR_TEST);
    // What is shown but not drawn again is still in use, and its copy on the card is kept.
    for (const DrawList::Batch& batch : list.AllBatches()) {
      const DrawState& state = batch.state;
      if (state.texture) textures_.Bind(0, *state.texture);
      if (state.maskSet == DrawState::kUnmasked) continue;
      const MaskSet& masks = list.MaskSetAt(state.maskSet);
      for (int i = 0; i < masks.count; ++i) textures_.Bind(0, *masks.masks[static_cast<size_t>(i)].texture);
    }
    textures_.DropIdle();
  }

  // What each step paints, in order: the runs of a batch's polygons that reach into its rectangle, with their
  // indices gathered in inside_, and the passes' clears. A batch's triangles that lie outside would each cost
  // the rasterizer a look.
  void GatherPieces(const DrawList& list, const Damage& damage) {
    pieces_.clear();
    inside_.clear();
    const std::span<const uint32_t> indices = list.Indices();
    const std::span<const Damage::Item> items = damage.Items();
    const std::span<const Damage::Step> steps = damage.Steps();
    for (uint32_t at = 0; at < steps.size(); ++at) {
      const Damage::Step& step = steps[at];
      for (uint32_t i = step.from; i < items.size(); ++i) {
        const Damage::Item& item = items[i];
        if (!Overlap(item.box, step.rect)) continue;
        const bool afterKeep = i >= step.keep;
        if (item.batch == Damage::Item::kClear) {
          pieces_.push_back({at, item.pass, item.batch, 0, 0, afterKeep});
          continue;
        }
        const Piece* last = pieces_.empty() ? nullptr : &pieces_.back();
        if (!last || last->step != at || last->batch != item.batch || last->afterKeep != afterKeep)
          pieces_.push_back({at, item.pass, item.batch, static_cast<uint32_t>(inside_.size()), 0, afterKeep});
        const auto from = indices.begin() + item.firstIndex;
        inside_.insert(inside_.end(), from, from + item.indexCount);
        pieces_.back().indexCount += item.indexCount;
      }
    }
  }

  enum class Painting { UpToTheKeep, AfterTheKeep };

  // Paints each step's pieces before its keep, only for the steps that keep, or those after it, for all:
  // each step starts from black or from the underlay, before its first piece.
  void PaintSteps(const DrawList& list, std::span<const Damage::Step> steps, const PixelRect& area,
                  bool hidesBlack, Painting painting) {
    auto piece = pieces_.begin();
    for (uint32_t at = 0; at < steps.size(); ++at) {
      const Damage::Step& step = steps[at];
      const bool keeps = step.keep != Damage::Step::kNone;
      while (piece != pieces_.end() && piece->step < at) ++piece;
      if (painting == Painting::UpToTheKeep && !keeps) continue;
      const PixelRect within = Offset(step.rect, area);
      Scissor(within);
      const bool starts = painting == Painting::UpToTheKeep || !keeps;
      if (starts && !step.fromUnderlay && !hidesBlack) Clear(Color{0, 0, 0, 1});
      for (; piece != pieces_.end() && piece->step == at; ++piece) {
        if (keeps && piece->afterKeep != (painting == Painting::AfterTheKeep)) continue;
        DrawPiece(list, *piece, within, area);
      }
    }
  }

  void DrawPiece(const DrawList& list, const Piece& piece, const PixelRect& within, const PixelRect& area) {
    const DrawList::Pass& pass = list.Passes()[piece.pass];
    const PixelRect viewport = ViewportIn(pass, area);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (piece.batch == Damage::Item::kClear) {
      Scissor(Intersection(within, viewport));
      Clear(*pass.clear);
      Scissor(within);
      return;
    }
    DrawList::Batch part = list.AllBatches()[piece.batch];
    part.firstIndex = piece.firstIndex;
    part.indexCount = piece.indexCount;
    DrawBatch(list, part, /*upsideDown=*/false);
  }

  // The underlay: a picture of the size of the window's, in a texture, so that it can be painted back.
  void MakeUnderlay(int width, int height) {
    if (underlay_ && underlay_->Width() == width && underlay_->Height() == height) return;
    underlay_.reset();
    underlay_ = std::make_unique<ScopedTexturePicture>(width, height);
    if (!underlay_->IsComplete()) Fail("cannot keep an underlay of {} x {} pixels", width, height);
  }

  // Copies the underlay into every step that starts from it. The two are alike, so the driver copies the
  // bytes as they are.
  void CopyFromUnderlay(std::span<const Damage::Step> steps) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, underlay_->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, canvas_->Framebuffer());
    for (const Damage::Step& step : steps) {
      if (step.fromUnderlay) Blit(step.rect);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Framebuffer());
  }

  // The steps' rectangles of the picture, as painted so far, become the underlay's.
  void KeepInUnderlay(std::span<const Damage::Step> steps) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, underlay_->Framebuffer());
    for (const Damage::Step& step : steps) {
      if (step.keep != Damage::Step::kNone) Blit(step.rect);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_->Framebuffer());
    glEnable(GL_SCISSOR_TEST);
  }

  static void Blit(const PixelRect& rect) {
    const int right = rect.x + rect.width;
    const int top = rect.y + rect.height;
    glBlitFramebuffer(rect.x, rect.y, right, top, rect.x, rect.y, right, top, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }

  // Paints the rectangles of a picture into the same places of `area` of the bound framebuffer, each texel on
  // its own pixel, as it is, in one draw: the texture is read at the centres of its texels, without blending.
  void CopyPicture(const ScopedTexturePicture& from, std::span<const PixelRect> rects,
                   const PixelRect& area) {
    copyVertices_.clear();
    copyIndices_.clear();
    const Vec2 size(from.Width(), from.Height());
    for (const PixelRect& rect : rects) {
      const Vec2 low(rect.x, rect.y);
      const Vec2 high(rect.x + rect.width, rect.y + rect.height);
      const auto first = static_cast<uint32_t>(copyVertices_.size());
      for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
        copyVertices_.push_back({corner / size * 2.0f - 1.0f, corner / size, 0xFFFFFFFFu});
      }
      for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) copyIndices_.push_back(first + corner);
    }
    if (copyArray_ == 0) {
      glGenVertexArrays(1, &copyArray_);
      glBindVertexArray(copyArray_);
      glGenBuffers(1, &copyVertexBuffer_);
      glBindBuffer(GL_ARRAY_BUFFER, copyVertexBuffer_);
      glGenBuffers(1, &copyIndexBuffer_);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copyIndexBuffer_);
      DeclareVertex();
    }
    glBindVertexArray(copyArray_);
    glBindBuffer(GL_ARRAY_BUFFER, copyVertexBuffer_);
    Upload(GL_ARRAY_BUFFER, std::span<const Vertex>(copyVertices_));
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::span<const uint32_t>(copyIndices_));
    glViewport(area.x, area.y, area.width, area.height);
    Program(/*textured=*/true, 0).Use(/*upsideDown=*/false);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.Texture());
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(copyIndices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  }

  static PixelRect Offset(const PixelRect& rect, const PixelRect& area) {
    return {area.x + rect.x, area.y + rect.y, rect.width, rect.height};
  }

  static PixelRect ViewportIn(const DrawList::Pass& pass, const PixelRect& area) {
    return Offset(Damage::ViewportPixels(pass.viewport, area.width, area.height), area);
  }

  // How the bound vertex array reads the bound buffer's vertices.
  static void DeclareVertex() {
    const auto declare = [](GLuint attribute, GLint count, GLenum type, size_t offset) {
      glEnableVertexAttribArray(attribute);
      glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    declare(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    declare(GlProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    declare(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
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
  // The window's picture, kept from one frame to the next, and what lay still in it.
  std::unique_ptr<ScopedTexturePicture> canvas_;
  std::unique_ptr<ScopedTexturePicture> underlay_;
  PixelRect shownArea_;  // Where the window's buffer shows the picture.
  // Where pictures read back a band of rows at a time are drawn.
  std::unique_ptr<ScopedTexturePicture> picture_;
  // The squares that CopyPicture copies.
  GLuint copyArray_ = 0;
  GLuint copyVertexBuffer_ = 0;
  GLuint copyIndexBuffer_ = 0;
  // Scratch, kept to spare allocations: what DrawInside paints, and what CopyPicture copies.
  std::vector<Piece> pieces_;
  std::vector<uint32_t> inside_;
  std::vector<PixelRect> changed_;
  std::vector<Vertex> copyVertices_;
  std::vector<uint32_t> copyIndices_;
};

}  // namespace

std::unique_ptr<RenderDevice> MakeGlDevice(WindowBuffer windowBuffer) {
  return std::make_unique<GlDevice>(windowBuffer);
}

}  // namespace kiru
