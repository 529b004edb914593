/*
 * Paints nodes onto one shared canvas, then has the pipeline draw its batches into the window, a
 * kept offscreen target or a temporary one. Every painting starts the canvas afresh, so its
 * batches must be drawn before the next begins. Counting draw calls stops after the painting and
 * so never makes the pipeline.
 */
#include "platform/render/renderer.h"

#include "platform/display/display.h"
#include "platform/display/screen.h"
#include "platform/render/gl_context.h"
#include "platform/render/pipeline.h"

namespace {

using render::RenderTarget;

struct State {
  render::Canvas canvas;
  std::optional<render::Pipeline> pipeline;
  std::optional<RenderTarget> offscreen;
  bool areCapturesEnabled = false;
};
constinit ModuleState<State> self;

// Made at the first drawing, because its constructor requires a graphics context.
render::Pipeline& pipeline() { return self->pipeline ? *self->pipeline : self->pipeline.emplace(); }

Bounds contentArea() { return {0, 0, display::contentWidth(), display::contentHeight()}; }

// Each side is rounded and then held between 1 and the largest bitmap side, so even an empty area
// gives a target that can be made. A length of 100.3 at scale 2 becomes 201.
PixelSize pixelsFor(const Bounds& area, double scale) {
  const auto side = [scale](double length) {
    return static_cast<int>(std::clamp<long>(std::lround(length * scale), 1, bitmap::MAX_SIDE));
  };
  return {side(area.width()), side(area.height())};
}

PixelSize screenPixels() { return pixelsFor(contentArea(), display::pixelScale()); }

// Starts a canvas of that size, and returns the mapping by which the area of content fills it.
Affine beginCanvas(const Bounds& area, PixelSize size) {
  self->canvas.begin(size);
  Affine toCanvas = Affine::placing({}, 0, size.width / area.width(), size.height / area.height());
  // Moves the area's corner to the canvas's origin, in scaled units. For an area from x = 100 to
  // 300 on 400 pixels, the scale is 2 and the origin -200, so 100 lands on 0 and 300 on 400.
  toCanvas.origin = toCanvas.applyToOffset({-area.xMin, -area.yMin});
  return toCanvas;
}

// Merging looks at the whole canvas, so the overlay's pass can also join batches left from the
// stage.
void paint(const Node& node, const Affine& contentToCanvas) {
  node.paintOn(self->canvas, contentToCanvas * node.toContent(), std::clamp(node.alpha, 0.0, 1.0));
  self->canvas.mergeBatches();
}

void paintScreen(PixelSize size) {
  const Affine toCanvas = beginCanvas(contentArea(), size);
  // The overlay comes second and so lies on top.
  for (const Ref<Group>& root : {display::stage(), display::overlay()}) {
    if (root->isVisible) paint(*root, toCanvas);
  }
}

void drawAlone(const Node& node, const Bounds& area, const RenderTarget& target) {
  paint(node, beginCanvas(area, target.size()));
  pipeline().draw(self->canvas, target);
}

Ref<render::Texture> captureStage() {
  // Stands in for the capture as one opaque black pixel, which `captureScreen` stretches to the
  // content's size.
  if (!self->areCapturesEnabled && !render::isContextInUse()) {
    return makeRef<render::Texture>(Bitmap({1, 1}, {.a = 255}));
  }
  const RenderTarget target(screenPixels());
  drawAlone(*display::stage(), contentArea(), target);
  // The framebuffer goes with `target`, while the returned reference keeps the texture alive.
  return target.texture();
}

}  // namespace

namespace renderer {

void useCurrentContext() { render::requireContext(); }
void enableCaptures() { self->areCapturesEnabled = true; }
bool prepareTextures() { return render::prepareLoadedTextures(); }

int drawCalls() {
  paintScreen(screenPixels());
  return static_cast<int>(self->canvas.batches().size());
}

// The smaller ratio lets both sides fit. Content of 320 by 480 in a window of 1000 by 600 is
// scaled by 1.25 to 400 by 600, with 300 pixels free on the left. Rounding down keeps the corner
// on a whole pixel.
Bounds letterbox(int windowWidth, int windowHeight) {
  const Bounds content = contentArea();
  const auto [width, height] =
      pixelsFor(content, std::min(windowWidth / content.width(), windowHeight / content.height()));
  const double left = std::floor((windowWidth - width) / 2.0);
  const double top = std::floor((windowHeight - height) / 2.0);
  return {left, top, left + width, top + height};
}

void drawToWindow(int windowWidth, int windowHeight) {
  const Bounds area = letterbox(windowWidth, windowHeight);
  // The area already has whole pixels, so a scale of 1 gives the canvas exactly the viewport's
  // size.
  paintScreen(pixelsFor(area, 1));
  pipeline().drawToWindow(self->canvas, area, windowHeight);
}

void drawOffscreen() {
  const PixelSize size = screenPixels();
  // Kept from frame to frame, and replaced only when the content area or the pixel scale changes
  // its size.
  if (!self->offscreen || self->offscreen->size() != size) self->offscreen.emplace(size);
  paintScreen(size);
  pipeline().draw(self->canvas, *self->offscreen);
  self->offscreen->waitUntilDrawn();
}

Bitmap screenshot() {
  drawOffscreen();
  return self->offscreen->read();
}

}  // namespace renderer

namespace display {

Ref<Image> captureScreen() {
  Ref<Image> image = makeRef<Image>(captureStage());
  // The texture is measured in screen pixels, so the image is set back to content units to cover
  // the same area.
  image->setSize(contentWidth(), contentHeight());
  image->setPosition(contentCentre());
  return image;
}

bool save(const Ref<Node>& node, const std::string& path) {
  const Bounds area = node->contentBounds();
  // Written as a negation so that a size that is not a number is refused as well.
  if (!(area.width() > 0 && area.height() > 0)) return false;
  // The target is cleared to opaque black, which is what shows in the file wherever the node is
  // transparent.
  const RenderTarget target(pixelsFor(area, pixelScale()));
  drawAlone(*node, area, target);
  return bitmap::saveJpeg(target.read(), path);
}

}  // namespace display
