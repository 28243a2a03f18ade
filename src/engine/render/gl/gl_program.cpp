/*
 * Builds one shader program per combination of textured or plain and number of masks, by putting
 * defines in front of two shared sources and linking the result. The constructor links, looks up
 * the uniforms and ties the mask samplers to their units. After that, `Use` has to come before
 * `SetMasks`, since uniforms go to whichever program is current.
 */
#include "engine/render/gl/gl_program.h"

#include <array>
#include <string>

#include "engine/core/error.h"

namespace kiru {
namespace {

// Locations 0, 1 and 2 have to match the order of `Attribute`. A `flip` of -1 turns the picture
// over, while masks are placed by the unflipped position.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform float flip;
out vec2 uv;
out vec4 color;
#if MASKS > 0
uniform mat3x2 maskTransforms[MASKS];
out vec2 inMask[MASKS];
#endif

void main() {
  gl_Position = vec4(position.x, position.y * flip, 0.0, 1.0);
  uv = cornerUv;
  color = cornerColor;
#if MASKS > 0
  for (int i = 0; i < MASKS; ++i) inMask[i] = maskTransforms[i] * vec3(position, 1.0);
#endif
}
)";

// A mask's unit square runs upwards and its texture coordinates downwards, hence `uvs.xw` to
// `uvs.zy`: at (0, 0) it reads min.x and max.y. Outside the square the ink is 0, and overlapping
// masks join by their strongest ink.
constexpr char kFragmentShader[] = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 pixel;
#if MASKS > 0
in vec2 inMask[MASKS];
uniform sampler2D masks[MASKS];
uniform vec4 maskUvs[MASKS];
uniform bool maskOutside;

float Ink(sampler2D mask, vec4 uvs, vec2 at) {
  float within = float(at == clamp(at, 0.0, 1.0));
  return within * texture(mask, mix(uvs.xw, uvs.zy, at)).a;
}

// Samplers cannot be indexed in a loop.
#define INK(i) Ink(masks[i], maskUvs[i], inMask[i])
float Coverage() {
  float ink = INK(0);
#if MASKS > 1
  ink = max(ink, INK(1));
#endif
#if MASKS > 2
  ink = max(ink, INK(2));
#endif
#if MASKS > 3
  ink = max(ink, INK(3));
#endif
  return maskOutside ? 1.0 - ink : ink;
}
#endif

void main() {
  pixel = color;
#if TEXTURED
  pixel *= texture(picture, uv);
#endif
#if MASKS > 0
  pixel *= Coverage();
#endif
}
)";

// Deleting the shader only marks it, as the program still holds it. A stage that did not compile
// shows up as a failed link.
void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Link(bool textured, int maskCount) {
  // The version has to be the very first line, and the newline that opens each source ends the
  // header's last one.
  const std::string header = fmt::format(
      "#version 300 es\n#define TEXTURED {:d}\n#define MASKS {}\nprecision highp float;\nprecision highp "
      "sampler2D;",
      textured, maskCount);
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, header + kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, header + kFragmentShader);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 512> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  glDeleteProgram(program);
  Fail("the graphics driver refuses the sprite shader: {}", log.data());
}

}  // namespace

GlProgram::GlProgram(bool textured, int maskCount)
    : program_(Link(textured, maskCount)),
      flip_(glGetUniformLocation(program_, "flip")),
      maskTransforms_(glGetUniformLocation(program_, "maskTransforms")),
      maskUvs_(glGetUniformLocation(program_, "maskUvs")),
      maskOutside_(glGetUniformLocation(program_, "maskOutside")) {
  // Unit 0 stays with `picture`, whose sampler starts at 0. Without masks the locations are -1,
  // which GL ignores.
  constexpr std::array<GLint, MaskSet::kCapacity> kMaskUnits{1, 2, 3, 4};
  glUseProgram(program_);
  glUniform1iv(glGetUniformLocation(program_, "masks"), maskCount, kMaskUnits.data());
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

void GlProgram::Use(bool upsideDown) const {
  glUseProgram(program_);
  glUniform1f(flip_, upsideDown ? -1 : 1);
}

void GlProgram::SetMasks(const MaskSet& set) const {
  std::array<std::array<float, 6>, MaskSet::kCapacity> transforms{};
  std::array<std::array<float, 4>, MaskSet::kCapacity> uvs{};
  for (size_t i = 0; i < set.masks.size(); ++i) {
    const auto& [texture, toUnit, uv] = set.masks[i];
    // Column by column, as GL reads a mat3x2: both axes, then the origin.
    transforms[i] = {toUnit.x.x, toUnit.x.y, toUnit.y.x, toUnit.y.y, toUnit.origin.x, toUnit.origin.y};
    uvs[i] = {uv.min.x, uv.min.y, uv.max.x, uv.max.y};
  }
  glUniformMatrix3x2fv(maskTransforms_, set.count, GL_FALSE, transforms.front().data());
  glUniform4fv(maskUvs_, set.count, uvs.front().data());
  glUniform1i(maskOutside_, set.outside);
}

}  // namespace kiru
