// What nodes draw on: quads in pixels, gathered into as few batches as their order allows.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/affine.h"
#include "platform/render/texture.h"

namespace render {

// The premultiplied colour that a picture is multiplied by. With no opacity it hides nothing and so
// adds its light, which is how normal and additive shapes come to share a batch.
struct Ink {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  // `gain` brightens the result, and may take it past white.
  static Ink mix(Color tint, double opacity, bool isAdditive, double gain = 1);
};

struct Vertex {
  Vertex(Point position, Point inTexture, Ink colour)
      : x(static_cast<float>(position.x)),
        y(static_cast<float>(position.y)),
        u(static_cast<float>(inTexture.x)),
        v(static_cast<float>(inTexture.y)),
        ink(colour) {}

  float x;
  float y;
  float u;
  float v;
  Ink ink;
};

// Corners in order round the edge.
using Quad = std::array<Vertex, 4>;

// Everything that the quads of one draw call have in common.
struct Material {
  struct Mask {
    Texture* texture = nullptr;
    Affine fromCanvas;
  };
  struct Swirl {
    double intensity = 0;
    double aspect = 1;  // Of the picture as shown: width over height.
    Bounds region;      // The part of the texture that turns.
  };

  Texture* texture = nullptr;  // Null for plain colour.
  bool multiplies = false;
  bool repeats = false;
  std::optional<Mask> mask;
  std::optional<Swirl> swirl;
};

struct Brush {
  Material material;
  Ink ink;
};

struct Batch {
  // As many as 16-bit indices can reach.
  static constexpr std::size_t MAX_QUADS = 16384;

  Material material;
  std::vector<Quad> quads;
  Extent covered;
  bool needsMipmaps = false;
};

// Keeps its memory from frame to frame, so that drawing allocates nothing once it is warm. It does
// not own the textures: the tree must not change between painting and drawing the batches.
class Canvas {
 public:
  void begin(PixelSize size);

  bool shows(const Bounds& box, const Affine& toCanvas) const;

  // Both skip what lies off the canvas.
  void fillQuad(const Material& material, const Quad& quad);
  void fillBox(const Brush& brush, const Affine& toCanvas, const Bounds& box, const Bounds& region);

  // Saves the calls that only hindsight can: a batch that nothing covers may be drawn with a later
  // one.
  void mergeBatches();

  std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }

 private:
  Batch& batchFor(const Material& material, const Extent& covered);

  Extent area_;
  std::vector<Batch> batches_;
  std::size_t batchCount_ = 0;
};

}  // namespace render
