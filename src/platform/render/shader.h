#pragma once

#include "platform/render/canvas.h"

namespace render {

// The program that draws one kind of material. Each kind is compiled with only the steps that it
// needs, because a software renderer pays for every instruction at every pixel.
class Shader {
 public:
  enum Feature : unsigned { TEXTURED = 1, MASKED = 2, SWIRLED = 4 };
  static constexpr unsigned KIND_COUNT = 8;

  enum Attribute : unsigned { POSITION, TEXTURE_POINT, INK };
  enum TextureUnit : int { PICTURE_UNIT, MASK_UNIT };

  static unsigned featuresOf(const Material& material);

  // Throws `std::runtime_error` if the driver refuses the program.
  explicit Shader(unsigned features);
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  // `toClip` maps the canvas to OpenGL's square from -1 to 1.
  void use(const Material& material, const Affine& toClip) const;

 private:
  unsigned program_;
  int toClip_ = -1;
  int toMask_ = -1;
  int swirl_ = -1;
  int swirlRegion_ = -1;
};

}  // namespace render
