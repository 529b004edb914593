// The nodes that draw something.
#pragma once

#include <span>

#include "platform/display/image_sheet.h"
#include "platform/display/node.h"

namespace render {
struct Brush;
}

enum class BlendMode { Normal, Add, Multiply };

struct Filter {
  enum class Kind { None, Swirl, Exposure };

  Kind kind = Kind::None;
  double amount = 0;  // A swirl's intensity; an exposure's stops.
};

// Where a shape's mask lies, in the shape's own coordinates.
struct MaskPlacement {
  double x = 0;
  double y = 0;
  double scale = 1;
};

// Everything that is drawn: it has a size, a tint and a way of mixing with what lies beneath.
class Shape : public Node {
 public:
  Color fillColor = WHITE;  // Multiplies a picture's own colours.
  BlendMode blendMode = BlendMode::Normal;
  Filter filter;
  MaskPlacement mask;

  void setSize(double width, double height);

  // Shows the shape only where the grey-scale asset is white, and nowhere outside it.
  void setMask(std::string_view file);

  void paintOn(render::Canvas& canvas, const Affine& toCanvas, double opacity) const final;

 protected:
  Shape(double width, double height);
  ~Shape() override;

  // The box that is drawn, in the shape's own coordinates.
  virtual Bounds shapeBox() const;

  void showTexture(Ref<render::Texture> texture);
  void showSheetFrame(const ImageSheet& sheet, int number);

  // Draws the geometry with a brush that already has the shape's picture, tint, blend and mask.
  virtual void paintShape(render::Canvas& canvas, render::Brush& brush,
                          const Affine& toCanvas) const;

 private:
  void extendBounds(Extent& extent, const Affine& mapping) const override;
  Point anchorPoint() const override;

  Point size_;
  Point trimShift_;  // From the centre of the untrimmed picture, as a share of the size.
  Bounds textureRegion_{0, 0, 1, 1};
  Ref<render::Texture> texture_;
  Ref<render::Texture> maskTexture_;
};

class Rect : public Shape {
 public:
  // A picture repeated over the rectangle.
  struct Pattern {
    Point offset;       // In tiles.
    Point scale{1, 1};  // The size of a tile relative to the rectangle; negative mirrors.
  };

  Pattern pattern;

  Rect(double width, double height);

  void setPatternImage(std::string_view file);

 private:
  void paintShape(render::Canvas& canvas, render::Brush& brush,
                  const Affine& toCanvas) const override;
};

class Circle : public Shape {
 public:
  explicit Circle(double radius);

  bool coversPoint(Point local) const override;

 private:
  void paintShape(render::Canvas& canvas, render::Brush& brush,
                  const Affine& toCanvas) const override;
};

// An open polyline through points given in its parent's coordinates. Its position is its first
// point, about which it turns and scales whatever its anchor.
class Line : public Shape {
 public:
  double strokeWidth = 1;

  Line(Point from, Point to);

  void append(Point point);
  // The picture's vertical axis runs across the line; it is stretched along it.
  void setStrokeImage(std::string_view file);

 private:
  // A point of the line, and the way from it to the edge of a stroke whose half width is 1.
  struct Joint {
    Point position;
    Point toEdge;
  };

  Bounds shapeBox() const override;
  Point anchorPoint() const override { return {}; }
  void paintShape(render::Canvas& canvas, render::Brush& brush,
                  const Affine& toCanvas) const override;

  Point firstPoint_;
  std::vector<Joint> joints_;
};

// A still picture. A trimmed frame has the size of its stored rectangle, and is drawn offset to
// where it lay in the untrimmed picture.
class Image : public Shape {
 public:
  // An asset at its own size. Throws `AssetError`.
  explicit Image(std::string_view file);
  Image(const Ref<ImageSheet>& sheet, int frame);
  // For the engine: a picture that is no asset.
  explicit Image(const Ref<render::Texture>& texture);
};

// A picture that plays the sequences of its sheet. It takes the size of the frame it shows.
class Sprite : public Shape {
 public:
  double timeScale = 1;

  Sprite(const Ref<ImageSheet>& sheet, std::string_view sequence);
  ~Sprite() override;

  // Shows the sequence's first frame and stops. An unknown name is an `AssetError`.
  void setSequence(std::string_view name);
  const std::string& sequence() const;

  int numFrames() const;
  int frame() const;
  void setFrame(int frame);

  // Goes on from the frame shown; a sequence that has ended starts again.
  void play();
  void pause();

  // Called when a finite sequence ends. The listener may play, change or remove the sprite.
  void setEndListener(std::function<void(Sprite&)> listener);

  // For the engine: one step of every playing sprite.
  static void advanceAll();

 private:
  void leaveDisplay() override;

  void advancePlayback();
  void showSequenceFrame(int frame);
  double frameDuration() const;

  Ref<ImageSheet> sheet_;
  const SpriteSequence* sequence_ = nullptr;
  std::function<void(Sprite&)> endListener_;
  double elapsed_ = 0;  // Milliseconds since the first frame of the first pass.
  int frame_ = 1;
  bool isPlaying_ = false;
  bool hasEnded_ = false;
};

struct TextStyle {
  enum class Align { Left, Centre, Right };

  std::string font;  // A family name; empty or unknown means the system's own.
  double size = 12;
  double wrapWidth = 0;  // 0: lines break only at "\n".
  Align align = Align::Left;
  bool isEmbossed = false;
};

// Text in a font of the system. Malformed UTF-8 is drawn as replacement characters.
class Text : public Shape {
 public:
  Text(std::string_view text, TextStyle style);
  ~Text() override;

  const std::string& text() const;
  void setText(std::string_view text);

  std::optional<std::string> shownText() const override { return text(); }

 private:
  void layOutText();
  void paintShape(render::Canvas& canvas, render::Brush& brush,
                  const Affine& toCanvas) const override;

  std::string text_;
  TextStyle style_;
  std::vector<std::string> lines_;
  Point naturalSize_;
  // Made when first drawn, and again when the screen's scale changes.
  mutable Ref<render::Texture> raster_;
  mutable double rasterScale_ = 0;
};
