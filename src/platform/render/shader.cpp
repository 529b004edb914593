/*
 * Builds the GLSL programs and loads their uniforms. One pair of sources serves all kinds of
 * material: the feature bits become `#define` lines that switch steps of the fragment shader on.
 * The pipeline works out the bits, makes each program when it is first needed, and calls `use`
 * before every draw call, having bound the textures to their units itself.
 */
#include "platform/render/shader.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace render {
namespace {

// Positions arrive in canvas pixels. The place in the mask is worked out from them and not from
// the texture point, so one mask lies across the canvas whatever each quad shows.
constexpr const char* VERTEX_SOURCE = R"(
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 ink;
uniform mat3 toClip;
uniform mat3 toMask;
varying vec2 inTexture;
varying vec2 inMask;
varying vec4 tint;

void main() {
  gl_Position = vec4((toClip * vec3(position, 1.0)).xy, 0.0, 1.0);
  inTexture = texturePoint;
  inMask = (toMask * vec3(position, 1.0)).xy;
  tint = ink;
}
)";

// Everything is premultiplied, so the mask scales colour and alpha alike. `SWIRLED` is tested
// first because a swirled material with a texture defines both names. In the swirl, the centre has
// nearness 1 and turns by intensity times 2.2 radians; a corner has 0 and stays. `shape` makes the
// turn round on screen when the picture is not square. Mirroring takes 1.2 to 0.8 and -0.2 to 0.2.
// A mask point of 1.2 is 0.7 from the middle, more than 0.5, so nothing is drawn there.
constexpr const char* FRAGMENT_SOURCE = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec2 swirl;        // Intensity, aspect.
uniform vec4 swirlRegion;  // Corner, size.
varying vec2 inTexture;
varying vec2 inMask;
varying vec4 tint;

// Holds on to each mipmap until it is shrunk to half, which keeps pictures sharp.
const float MIPMAP_BIAS = -0.5;
const float RADIANS_PER_INTENSITY = 2.2;

// Turns the middle most and the corners not at all. What is pulled in from beyond an edge is the
// picture mirrored there, so no seam shows.
vec2 swirled(vec2 point) {
  vec2 shape = vec2(swirl.y, 1.0);
  vec2 offset = ((point - swirlRegion.xy) / swirlRegion.zw - 0.5) * shape;
  float nearness = max(0.0, 1.0 - 2.0 * length(offset) / length(shape));
  float angle = swirl.x * RADIANS_PER_INTENSITY * nearness * nearness;
  offset = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * offset;
  vec2 mirrored = 1.0 - abs(1.0 - mod(offset / shape + 0.5, 2.0));
  return swirlRegion.xy + mirrored * swirlRegion.zw;
}

void main() {
  vec4 colour = tint;
#if defined(SWIRLED)
  colour *= texture2D(picture, swirled(inTexture));
#elif defined(TEXTURED)
  colour *= texture2D(picture, inTexture, MIPMAP_BIAS);
#endif
#if defined(MASKED)
  vec2 isInside = step(abs(inMask - 0.5), vec2(0.5));
  colour *= texture2D(mask, inMask, MIPMAP_BIAS).r * isInside.x * isInside.y;
#endif
  gl_FragColor = colour;
}
)";

// Compile errors are not asked for here: a program with a shader that did not compile fails to
// link, and `link` reports that. Deleting the shader only marks it, and it lives on while attached
// to the program.
void attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

void link(GLuint program) {
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  std::array<char, 512> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
}

// Gathers mixed numbers into one float array. The temporary lasts until the end of the calling
// statement, by which time OpenGL has copied the values.
template <class... Numbers>
auto floats(Numbers... numbers) {
  return std::array{static_cast<float>(numbers)...};
}

void setMatrix(GLint location, const Affine& mapping) {
  const auto& [x, y, origin] = mapping;
  // Each group of three is a column, the order OpenGL expects; ES 2 does not allow it to
  // transpose.
  glUniformMatrix3fv(location, 1, GL_FALSE,
                     floats(x.x, x.y, 0, y.x, y.y, 0, origin.x, origin.y, 1).data());
}

}  // namespace

// The result also serves as the index into the pipeline's shaders, so it must stay below
// `KIND_COUNT`. Texture and mask together give 3.
unsigned Shader::featuresOf(const Material& material) {
  return (material.texture ? TEXTURED : 0U) | (material.mask ? MASKED : 0U) |
         (material.swirl ? SWIRLED : 0U);
}

Shader::Shader(unsigned features) : program_(glCreateProgram()) {
  std::string switches;
  if (features & TEXTURED) switches += "#define TEXTURED\n";
  if (features & MASKED) switches += "#define MASKED\n";
  if (features & SWIRLED) switches += "#define SWIRLED\n";
  attach(program_, GL_VERTEX_SHADER, VERTEX_SOURCE);
  attach(program_, GL_FRAGMENT_SHADER, switches + FRAGMENT_SOURCE);
  // Locations take effect only at linking, so they are bound before it. They must match those the
  // pipeline gives its vertex pointers.
  glBindAttribLocation(program_, POSITION, "position");
  glBindAttribLocation(program_, TEXTURE_POINT, "texturePoint");
  glBindAttribLocation(program_, INK, "ink");
  link(program_);

  // Uniforms are set on the program in use, so this comes first. The program remembers its texture
  // units, and they need no setting again.
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "picture"), PICTURE_UNIT);
  glUniform1i(glGetUniformLocation(program_, "mask"), MASK_UNIT);
  // A uniform that this kind of program does not use gets location -1, and setting that does
  // nothing.
  toClip_ = glGetUniformLocation(program_, "toClip");
  toMask_ = glGetUniformLocation(program_, "toMask");
  swirl_ = glGetUniformLocation(program_, "swirl");
  swirlRegion_ = glGetUniformLocation(program_, "swirlRegion");
}

Shader::~Shader() { glDeleteProgram(program_); }

// Materials with the same features share a program, which still holds the values of the last one,
// so all that the present material needs is set again each time.
void Shader::use(const Material& material, const Affine& toClip) const {
  glUseProgram(program_);
  setMatrix(toClip_, toClip);
  if (material.mask) setMatrix(toMask_, material.mask->fromCanvas);
  if (material.swirl) {
    const auto& [intensity, aspect, region] = *material.swirl;
    glUniform2fv(swirl_, 1, floats(intensity, aspect).data());
    // Corner then size, as `swirlRegion` is read in the fragment shader.
    glUniform4fv(swirlRegion_, 1,
                 floats(region.xMin, region.yMin, region.width(), region.height()).data());
  }
}

}  // namespace render
