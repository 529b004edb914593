#include "platform/render/canvas.h"

#include <algorithm>

namespace render {
namespace {

// How many batches back a quad looks for one that it can join.
constexpr std::size_t LOOK_BACK = 24;

// A batch of more quads than this is taken to cover all of its extent, sooner than search them.
constexpr std::size_t MOST_QUADS_SEARCHED = 64;

// Up to this many texels to the pixel, plain filtering skips none and so cannot shimmer.
constexpr float MAX_PLAIN_MINIFICATION = 2;

bool canJoin(const Batch& batch, const Material& material, std::size_t quads = 1) {
  const Material& own = batch.material;
  return own.texture == material.texture && own.multiplies == material.multiplies &&
         own.repeats == material.repeats && !own.mask && !material.mask && !own.swirl &&
         !material.swirl && batch.quads.size() + quads <= Batch::MAX_QUADS;
}

Extent extentOf(const Quad& quad) {
  Extent covered;
  for (const Vertex& corner : quad) covered.add(Point{corner.x, corner.y});
  return covered;
}

bool overlaps(const Batch& batch, const Extent& covered) {
  if (!batch.covered.overlaps(covered)) return false;
  return batch.quads.size() > MOST_QUADS_SEARCHED ||
         std::ranges::any_of(batch.quads,
                             [&](const Quad& quad) { return extentOf(quad).overlaps(covered); });
}

bool overlaps(const Batch& one, const Batch& other) {
  return one.covered.overlaps(other.covered) &&
         std::ranges::any_of(one.quads,
                             [&](const Quad& quad) { return overlaps(other, extentOf(quad)); });
}

// Hands the quads to the first later batch that will have them, unless one on the way lies over
// them.
bool handOn(const Batch& batch, std::span<Batch> later) {
  for (Batch& next : later) {
    if (canJoin(next, batch.material, batch.quads.size())) {
      next.quads.insert(next.quads.begin(), batch.quads.begin(), batch.quads.end());
      next.covered.add(batch.covered);
      next.needsMipmaps |= batch.needsMipmaps;
      return true;
    }
    if (overlaps(batch, next)) break;
  }
  return false;
}

bool isMinifiedAlong(const Vertex& from, const Vertex& to, PixelSize texture) {
  const auto squared = [](float x, float y) { return x * x + y * y; };
  const float texels = squared((to.u - from.u) * static_cast<float>(texture.width),
                               (to.v - from.v) * static_cast<float>(texture.height));
  const float pixels = squared(to.x - from.x, to.y - from.y);
  return texels > pixels * MAX_PLAIN_MINIFICATION * MAX_PLAIN_MINIFICATION;
}

}  // namespace

Ink Ink::mix(Color tint, double opacity, bool isAdditive, double gain) {
  const double alpha = std::clamp(tint.a, 0.0, 1.0) * opacity;
  const auto channel = [light = alpha * gain](double level) {
    return static_cast<float>(std::clamp(level, 0.0, 1.0) * light);
  };
  return {channel(tint.r), channel(tint.g), channel(tint.b),
          isAdditive ? 0 : static_cast<float>(alpha)};
}

void Canvas::begin(PixelSize size) {
  area_ = {};
  area_.add(Bounds{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)});
  batchCount_ = 0;
}

bool Canvas::shows(const Bounds& box, const Affine& toCanvas) const {
  Extent covered;
  covered.add(box, toCanvas);
  return covered.overlaps(area_);
}

void Canvas::fillQuad(const Material& material, const Quad& quad) {
  const Extent covered = extentOf(quad);
  if (!covered.overlaps(area_)) return;

  Batch& batch = batchFor(material, covered);
  batch.quads.push_back(quad);
  batch.covered.add(covered);
  // Choosing a mipmap costs a software renderer time at every pixel, so only these batches do it.
  if (material.texture && !batch.needsMipmaps) {
    const PixelSize size = material.texture->pixelSize();
    batch.needsMipmaps =
        isMinifiedAlong(quad[0], quad[1], size) || isMinifiedAlong(quad[0], quad[3], size);
  }
}

void Canvas::fillBox(const Brush& brush, const Affine& toCanvas, const Bounds& box,
                     const Bounds& region) {
  const auto corner = [&](double Bounds::*x, double Bounds::*y) {
    return Vertex(toCanvas.apply({box.*x, box.*y}), {region.*x, region.*y}, brush.ink);
  };
  fillQuad(brush.material,
           {corner(&Bounds::xMin, &Bounds::yMin), corner(&Bounds::xMax, &Bounds::yMin),
            corner(&Bounds::xMax, &Bounds::yMax), corner(&Bounds::xMin, &Bounds::yMax)});
}

void Canvas::mergeBatches() {
  const std::span all = std::span(batches_).first(batchCount_);
  batchCount_ = 0;
  for (std::size_t index = 0; index < all.size(); ++index) {
    if (!handOn(all[index], all.subspan(index + 1))) std::swap(all[batchCount_++], all[index]);
  }
}

// A quad may join an earlier batch if it overlaps nothing drawn since, for then the order cannot
// show. That keeps a row of icons and labels, which alternate between two sheets, to two calls.
Batch& Canvas::batchFor(const Material& material, const Extent& covered) {
  for (std::size_t back = 1; back <= std::min(batchCount_, LOOK_BACK); ++back) {
    Batch& batch = batches_[batchCount_ - back];
    if (canJoin(batch, material)) return batch;
    if (overlaps(batch, covered)) break;
  }

  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  batch.material = material;
  batch.quads.clear();
  batch.covered = {};
  batch.needsMipmaps = false;
  return batch;
}

}  // namespace render
