#pragma once

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"

namespace kiru {

// The one shader, compiled for just what a batch needs: a software renderer pays for every instruction of
// every pixel. The picture is read from texture unit 0, and mask n from unit n + 1.
class GlProgram {
 public:
  enum Attribute : GLuint { kPosition, kUv, kColor };

  GlProgram(bool textured, int maskCount);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use(bool upsideDown) const;
  void SetMasks(const MaskSet& masks) const;

 private:
  GLuint program_;
  GLint flip_;
  GLint maskTransforms_;
  GLint maskUvs_;
  GLint maskOutside_;
};

}  // namespace kiru
