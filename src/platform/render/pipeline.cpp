/*
 * Sends the batches of a canvas to OpenGL ES, either into a texture through its framebuffer or
 * into the window. Each way sets a viewport and a mapping from canvas pixels to clip space, then
 * shares one loop that clears, sets up each batch's material and draws it. Vertices and indices
 * are read straight from the program's memory, so the canvas must stay unchanged during the loop.
 */
#include "platform/render/pipeline.h"

#include <GLES2/gl2.h>

#include "platform/render/gl_context.h"

namespace render {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2. The second quad of a batch thus
// gets the indices 4, 5, 6, 4, 6, 7.
constexpr std::array<std::size_t, 6> QUAD_TRIANGLES{0, 1, 2, 0, 2, 3};

// With no buffer object bound, the pointer is a real address: `first` is a field of the first
// vertex, and the stride leads to the same field of the next.
void setAttribute(Shader::Attribute attribute, int count, const float& first) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first);
}

}  // namespace

RenderTarget::RenderTarget(PixelSize size) : texture_(makeRef<Texture>(size)) {
  const GLuint name = texture_->bind();
  glGenFramebuffers(1, &framebuffer_);
  bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

RenderTarget::~RenderTarget() { glDeleteFramebuffers(1, &framebuffer_); }

void RenderTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void RenderTarget::waitUntilDrawn() const {
  bind();
  glFinish();
}

// Rows need no flipping, because `Pipeline::draw` puts the top of the canvas in the first row.
Bitmap RenderTarget::read() const {
  Bitmap picture(size());
  bind();
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  return picture;
}

Pipeline::Pipeline() {
  requireContext();
  // Built once for the largest batch; smaller ones use the beginning. 16384 quads have 65536
  // corners, so the last index is 65535, the highest that 16 bits hold.
  indices_.reserve(Batch::MAX_QUADS * QUAD_TRIANGLES.size());
  for (std::size_t quad = 0; quad < Batch::MAX_QUADS; ++quad) {
    for (const std::size_t corner : QUAD_TRIANGLES) {
      indices_.push_back(static_cast<std::uint16_t>(quad * std::tuple_size_v<Quad> + corner));
    }
  }
}

// A texture's first row is the top of its picture, whereas a window's is the bottom: the two
// differ in which way up the canvas is laid.
void Pipeline::draw(const Canvas& canvas, const RenderTarget& target) {
  const auto [width, height] = target.size();
  target.bind();
  glViewport(0, 0, width, height);
  drawBatches(canvas, Affine::placing({-1, -1}, 0, 2.0 / width, 2.0 / height));
}

void Pipeline::drawToWindow(const Canvas& canvas, const Bounds& area, int windowHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // OpenGL counts from the bottom of the window. With a height of 601 and an area from 50 to 550,
  // the viewport starts at 601 - 550 = 51.
  glViewport(static_cast<int>(area.xMin), windowHeight - static_cast<int>(area.yMax),
             static_cast<int>(area.width()), static_cast<int>(area.height()));
  drawBatches(canvas, Affine::placing({-1, 1}, 0, 2 / area.width(), -2 / area.height()));
}

void Pipeline::drawBatches(const Canvas& canvas, const Affine& toClip) {
  glClearColor(0, 0, 0, 1);
  // Clearing ignores the viewport, so in a window the bars beside the content turn black too.
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  for (const Batch& batch : canvas.batches()) {
    applyMaterial(batch, toClip);
    // A batch in use has at least one quad, since the canvas adds one as soon as it starts a
    // batch.
    const Vertex& first = batch.quads.front().front();
    setAttribute(Shader::POSITION, 2, first.x);
    setAttribute(Shader::TEXTURE_POINT, 2, first.u);
    setAttribute(Shader::INK, 4, first.ink.r);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads.size() * QUAD_TRIANGLES.size()),
                   GL_UNSIGNED_SHORT, indices_.data());
  }
}

void Pipeline::applyMaterial(const Batch& batch, const Affine& toClip) {
  const Material& material = batch.material;
  if (material.mask) {
    glActiveTexture(GL_TEXTURE0 + Shader::MASK_UNIT);
    material.mask->texture->bind({.usesMipmaps = true});
    // Selects the picture's unit again, or the next bind would replace the mask.
    glActiveTexture(GL_TEXTURE0 + Shader::PICTURE_UNIT);
  }
  if (material.texture) material.texture->bind({material.repeats, batch.needsMipmaps});
  // Colours are premultiplied, so the source counts in full. When multiplying, an opaque 0.5 over
  // 0.8 gives 0.4, and a fully transparent source leaves the background alone.
  glBlendFunc(material.multiplies ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const unsigned features = Shader::featuresOf(material);
  std::optional<Shader>& shader = shaders_[features];
  if (!shader) shader.emplace(features);
  shader->use(material, toClip);
}

}  // namespace render
