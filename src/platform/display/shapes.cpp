/*
 * Draws coloured and textured shapes and answers where they lie. `paintOn` runs the same steps for
 * each shape: it builds a brush from the tint, blend, filter, picture and mask, then hands it to
 * the virtual `paintShape`, which chooses the geometry. `shapeBox`, worked out from the size and
 * the trim shift, feeds both the drawing and the bounds, so the two agree. A sheet frame replaces
 * picture, region, size and shift together, because they only make sense as a set.
 */
#include "platform/display/shapes.h"

#include <cmath>

#include "platform/render/canvas.h"

namespace {

// How far, in pixels, a circle's straight sides may fall inside the true curve.
constexpr double CIRCLE_TOLERANCE = 0.1;
// Small circles keep enough sides to look round. The upper limit holds a circle to 512 quads, as
// each side takes two.
constexpr double MIN_CIRCLE_SIDES = 12;
constexpr double MAX_CIRCLE_SIDES = 256;

// The distance from the middle of the untrimmed picture to the middle of the stored part, divided
// by the stored length. A part 20 long that starts at 10 in a picture of 100 gives (10 - 40) / 20
// = -1.5. An empty part gives 0 rather than a division by zero.
double trimShift(int start, int length, int sourceLength) {
  return length > 0 ? (start + (length - sourceLength) / 2.0) / length : 0;
}

// The part of a repeating picture that covers one axis of a rectangle, whose centre shows the
// middle of a tile. Whole tiles are dropped from the offset, which may grow without end.
std::pair<double, double> patternSpan(double offset, double scale) {
  const double centre = 0.5 + (offset - std::floor(offset));
  // Half the rectangle, measured in tiles. An offset of 2.25 and a scale of 0.5 give a centre of
  // 0.75 and a reach of 1, so the span is -0.25 to 1.75, two tiles. A negative scale swaps the
  // ends, which mirrors the picture; a scale of 0 shrinks the span to a point.
  const double reach = scale == 0 ? 0 : 0.5 / scale;
  return {centre - reach, centre + reach};
}

}  // namespace

Shape::Shape(double width, double height) : size_{width, height} {}
Shape::~Shape() = default;

void Shape::setSize(double width, double height) { size_ = {width, height}; }
void Shape::setMask(std::string_view file) { maskTexture_ = render::loadTexture(file); }

// Leaves size, region and trim shift alone, so the caller has to see to the size.
void Shape::showTexture(Ref<render::Texture> texture) { texture_ = std::move(texture); }

void Shape::showSheetFrame(const ImageSheet& sheet, int number) {
  const SheetFrame& frame = sheet.frame(number);
  texture_ = sheet.texture();
  textureRegion_ = sheet.regionOf(frame);
  setSize(frame.width, frame.height);
  // Cleared first, since the frame shown before may have been trimmed and this one may not be.
  trimShift_ = {};
  if (frame.trim) {
    trimShift_ = {trimShift(frame.trim->sourceX, frame.width, frame.trim->sourceWidth),
                  trimShift(frame.trim->sourceY, frame.height, frame.trim->sourceHeight)};
  }
}

// The shift is a share of the size, so it grows with it: a width of 20 and a shift of -1.5 put the
// box from -40 to -20.
Bounds Shape::shapeBox() const {
  const Point centre{trimShift_.x * size_.x, trimShift_.y * size_.y};
  const Point half = size_ / 2;
  return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

void Shape::extendBounds(Extent& extent, const Affine& mapping) const {
  extent.add(shapeBox(), mapping);
}

// Leaves the trim shift out. An anchor of 0.5 is the local origin, and 0 is half a size before it.
Point Shape::anchorPoint() const { return {(anchorX - 0.5) * size_.x, (anchorY - 0.5) * size_.y}; }

void Shape::paintOn(render::Canvas& canvas, const Affine& toCanvas, double opacity) const {
  if (fillColor.a <= 0) return;
  // Each stop doubles the light: 1 gives a gain of 2, and -1 gives 0.5.
  const double gain = filter.kind == Filter::Kind::Exposure ? std::exp2(filter.amount) : 1;
  render::Brush brush{
      .material = {.texture = texture_.get(), .multiplies = blendMode == BlendMode::Multiply},
      .ink = render::Ink::mix(fillColor, opacity, blendMode == BlendMode::Add, gain)};

  if (filter.kind == Filter::Kind::Swirl && texture_ && size_.y != 0) {
    brush.material.swirl = {filter.amount, size_.x / size_.y, textureRegion_};
  }
  if (maskTexture_) {
    const Point size = maskTexture_->contentSize() * mask.scale;
    // Takes the unit square to the mask's box, centred on the mask's position. The shader side
    // needs the way back, from the canvas to the mask, hence the inverse below.
    const Affine placement = Affine::placing(Point{mask.x, mask.y} - size / 2, 0, size.x, size.y);
    const std::optional<Affine> fromCanvas = (toCanvas * placement).inverse();
    // Without an inverse the mask has collapsed to no area, and nothing outside a mask is shown.
    if (!fromCanvas) return;
    brush.material.mask = {maskTexture_.get(), *fromCanvas};
  }
  // The brush is passed as mutable because an override may still change its material, as `Rect`
  // does for repeats.
  paintShape(canvas, brush, toCanvas);
}

void Shape::paintShape(render::Canvas& canvas, render::Brush& brush, const Affine& toCanvas) const {
  canvas.fillBox(brush, toCanvas, shapeBox(), textureRegion_);
}

Rect::Rect(double width, double height) : Shape(width, height) {}

void Rect::setPatternImage(std::string_view file) { showTexture(render::loadTexture(file)); }

void Rect::paintShape(render::Canvas& canvas, render::Brush& brush, const Affine& toCanvas) const {
  const auto [left, right] = patternSpan(pattern.offset.x, pattern.scale.x);
  const auto [top, bottom] = patternSpan(pattern.offset.y, pattern.scale.y);
  brush.material.repeats = brush.material.texture != nullptr;
  canvas.fillBox(brush, toCanvas, shapeBox(), {left, top, right, bottom});
}

Circle::Circle(double radius) : Shape(2 * radius, 2 * radius) {}

// Dividing by the half sizes also handles a circle stretched to an ellipse by `setSize`. With a
// size of zero the quotient is infinite or not a number, and the comparison fails.
bool Circle::coversPoint(Point local) const {
  const Bounds box = shapeBox();
  return std::hypot(local.x / box.xMax, local.y / box.yMax) <= 1;
}

// A fan of wedges, each ending in a strip one pixel wide that fades out to smooth the edge.
void Circle::paintShape(render::Canvas& canvas, render::Brush& brush,
                        const Affine& toCanvas) const {
  const Bounds box = shapeBox();
  const Affine unitToCanvas = toCanvas * Affine::placing({}, 0, box.xMax, box.yMax);
  const double radius = std::max(std::hypot(unitToCanvas.xAxis.x, unitToCanvas.xAxis.y),
                                 std::hypot(unitToCanvas.yAxis.x, unitToCanvas.yAxis.y));
  // Written as a negation so that a radius that is not a number leaves here too.
  if (!(radius > 0)) return;

  // The fading strip lies half a pixel to either side of the true edge: a radius of 10 pixels runs
  // from 9.5 to 10.5. Below half a pixel the inner edge stops at the centre.
  const double inner = std::max(0.0, 1 - 0.5 / radius);
  const double outer = 1 + 0.5 / radius;
  // A side falls inside the curve by about radius * (pi / sides)^2 / 2. Solving that for the
  // tolerance gives this formula; a radius of 20 pixels makes 31 sides.
  const int sides =
      static_cast<int>(std::clamp(std::numbers::pi * std::sqrt(radius / (2 * CIRCLE_TOLERANCE)),
                                  MIN_CIRCLE_SIDES, MAX_CIRCLE_SIDES));
  const auto solid = [&](Point unit) {
    return render::Vertex(unitToCanvas.apply(unit * inner), {}, brush.ink);
  };
  const auto clear = [&](Point unit) {
    return render::Vertex(unitToCanvas.apply(unit * outer), {}, {});
  };

  Point from{1, 0};
  for (int side = 1; side <= sides; ++side) {
    // The remainder turns the last angle into exactly 0, so the outline closes on its first point
    // without a gap from rounding.
    const double angle = 2 * std::numbers::pi * (side % sides) / sides;
    const Point to{std::cos(angle), std::sin(angle)};
    canvas.fillQuad(brush.material, {solid({}), solid(from), solid(to), solid(to)});
    canvas.fillQuad(brush.material, {solid(from), clear(from), clear(to), solid(to)});
    from = to;
  }
}

Image::Image(std::string_view file) : Image(render::loadTexture(file)) {}

// The size of 0 is provisional; `showSheetFrame` sets the frame's own.
Image::Image(const Ref<ImageSheet>& sheet, int frame) : Shape(0, 0) {
  showSheetFrame(*sheet, frame);
}

Image::Image(const Ref<render::Texture>& texture)
    : Shape(texture->contentSize().x, texture->contentSize().y) {
  showTexture(texture);
}
