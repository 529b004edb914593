// The last stretch of drawing: batches go to the graphics driver, into a window or a texture.
#pragma once

#include "platform/render/canvas.h"
#include "platform/render/shader.h"

namespace render {

// A texture that can be drawn into, and read back.
class RenderTarget {
 public:
  explicit RenderTarget(PixelSize size);
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  const Ref<Texture>& texture() const { return texture_; }
  PixelSize size() const { return texture_->pixelSize(); }

  void bind() const;
  void waitUntilDrawn() const;
  Bitmap read() const;

 private:
  Ref<Texture> texture_;
  unsigned framebuffer_ = 0;
};

// Draws the batches of a canvas over black, one draw call each.
class Pipeline {
 public:
  Pipeline();

  void draw(const Canvas& canvas, const RenderTarget& target);
  // `area` is the part of the window that the canvas fills, in pixels from the top-left corner.
  void drawToWindow(const Canvas& canvas, const Bounds& area, int windowHeight);

 private:
  void drawBatches(const Canvas& canvas, const Affine& toClip);
  void applyMaterial(const Batch& batch, const Affine& toClip);

  std::array<std::optional<Shader>, Shader::KIND_COUNT> shaders_;
  std::vector<std::uint16_t> indices_;
};

}  // namespace render
