#include "engine/render/gl/gl_device.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/core/error.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_textures.h"

namespace kiru {
namespace {

// A framebuffer that is the target of all drawing for as long as it lives.
class ScopedFramebuffer {
 public:
  ScopedFramebuffer(int width, int height) {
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

 private:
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

class GlDevice final : public RenderDevice {
 public:
  GlDevice() {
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

  void DrawToWindow(const DrawList& list, const PixelRect& area) override {
    Clear(Color{0, 0, 0, 1});
    Draw(list, area, /*upsideDown=*/false);
  }

  Bitmap DrawToBitmap(const DrawList& list, int width, int height) override {
    const ScopedFramebuffer framebuffer(width, height);
    if (!framebuffer.IsComplete()) Fail("cannot draw a picture of {} x {} pixels", width, height);
    Clear(Color{0, 0, 0, 0});
    // GL hands back the bottom row first, and a bitmap starts with the top one.
    Draw(list, {0, 0, width, height}, /*upsideDown=*/true);
    Bitmap bitmap = TransparentBitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    return bitmap;
  }

 private:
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
    if (state.texture) {
      const GlTextures::Reads reads{list.Vertices(),
                                    list.Indices().subspan(batch.firstIndex, batch.indexCount)};
      textures_.Bind(0, *state.texture, &reads);
    }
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
};

}  // namespace

std::unique_ptr<RenderDevice> MakeGlDevice() { return std::make_unique<GlDevice>(); }

}  // namespace kiru
